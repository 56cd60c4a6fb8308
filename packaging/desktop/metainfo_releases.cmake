# quintaro_metainfo_releases(<changelog> <variable>): the AppStream
# <release> elements of every entry of the Debian changelog, newest first as
# the changelog has them: the version, the date of its trailer line and its
# items.

# An item of the changelog as a list item: XML's special characters escaped,
# the semicolons, which CMake's lists would split on, given back.
function(quintaro_metainfo_item text variable)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  set(${variable} "          <li>${text}</li>\n" PARENT_SCOPE)
endfunction()

# Ends the item being read: adds it to the release's items.
macro(quintaro_metainfo_flush_item)
  if(NOT item STREQUAL "")
    quintaro_metainfo_item("${item}" li)
    string(APPEND items "${li}")
  endif()
  set(item "")
endmacro()

function(quintaro_metainfo_releases changelog variable)
  file(READ ${changelog} text)
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(releases "")
  set(items "")
  set(item "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \\* (.*)$")
      set(text "${CMAKE_MATCH_1}")
      quintaro_metainfo_flush_item()
      set(item "${text}")
    elseif(line MATCHES "^ -- .*>  (.*)$")
      execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%Y-%m-%d
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${changelog}: no date in '${line}'")
      endif()
      quintaro_metainfo_flush_item()
      string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
        "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
      set(items "")
    elseif(line MATCHES "^    (.*)$")
      string(APPEND item " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(releases STREQUAL "")
    message(FATAL_ERROR "${changelog}: no release found")
  endif()
  string(REGEX REPLACE "\n$" "" releases "${releases}")
  set(${variable} "${releases}" PARENT_SCOPE)
endfunction()
