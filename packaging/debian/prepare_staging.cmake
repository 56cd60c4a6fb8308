# Run by CPack on the staged files before the .deb is made. Manual pages and
# the changelog go into the package compressed, as Debian policy asks, with
# gzip -n so that no name or time stamp makes two builds differ; and every
# file and folder takes the time of SOURCE_DATE_EPOCH (the last commit's,
# as scripts/package sets it), so that two builds of one commit give the
# same package byte for byte.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE compress "${stage}/usr/share/man/*.1" "${stage}/usr/share/doc/quintaro/changelog")
if(NOT compress)
  message(FATAL_ERROR "no manual page or changelog staged in ${stage}")
endif()
foreach(file IN LISTS compress)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file}: ${status}")
  endif()
endforeach()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find "${stage}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setting the staged files' times: ${status}")
  endif()
endif()
