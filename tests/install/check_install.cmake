file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/quintaro-cli share/man/man1/quintaro-cli.1
  bin/quintaro-thumbnailer share/man/man1/quintaro-thumbnailer.1
  share/mime/packages/quintaro.xml share/thumbnailers/quintaro.thumbnailer
  share/metainfo/org.example.quintaro.metainfo.xml)
if(WITH_GUI)
  list(APPEND expected
    bin/quintaro
    share/man/man1/quintaro.1
    share/applications/quintaro.desktop
    share/icons/hicolor/32x32/apps/quintaro.xpm
    share/icons/hicolor/16x16/apps/quintaro.xpm
    share/icons/hicolor/48x48/apps/quintaro.png
    share/icons/hicolor/64x64/apps/quintaro.png
    share/icons/hicolor/128x128/apps/quintaro.png
    share/icons/hicolor/256x256/apps/quintaro.png)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

if(WITH_GUI)
  file(STRINGS "${PREFIX}/share/applications/quintaro.desktop" names REGEX "^Name=")
  if(NOT names STREQUAL "Name=Quintaro Conversion Utility")
    message(FATAL_ERROR "desktop entry is named '${names}'")
  endif()
endif()

# The entry as installed passes desktop-file-validate without a word:
# errors, warnings and hints alike.
if(WITH_GUI AND DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${PREFIX}/share/applications/quintaro.desktop"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate (${status}): ${said}")
  endif()
endif()

# man finds each installed page by its name and shows it without warnings.
if(MAN_PROGRAM)
  set(pages quintaro-cli quintaro-thumbnailer)
  if(WITH_GUI)
    list(APPEND pages quintaro)
  endif()
  foreach(page IN LISTS pages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANPAGER=cat MANWIDTH=80 MAN_KEEP_FORMATTING=
        ${MAN_PROGRAM} --warnings -M "${PREFIX}/share/man" ${page}
      RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR NOT shown MATCHES "EXIT STATUS")
      message(FATAL_ERROR "man ${page} (${status}): ${warnings}")
    endif()
  endforeach()
endif()
