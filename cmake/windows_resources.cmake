# quintaro_windows_resources(<target> <file description> [COMMON_CONTROLS])
# Gives a Windows executable its version resource, from the project's one
# version number, and its application manifest. COMMON_CONTROLS: the
# program shows dialogs, drawn by version 6 of the common controls (the
# themed ones).
function(quintaro_windows_resources target description)
  cmake_parse_arguments(ARG "COMMON_CONTROLS" "" "" ${ARGN})
  set(QUINTARO_FILE_DESCRIPTION "${description}")
  set(QUINTARO_INTERNAL_NAME "${target}")
  set(QUINTARO_FILE_NAME "${target}.exe")
  set(QUINTARO_MANIFEST_DEPENDENCIES "")
  if(ARG_COMMON_CONTROLS)
    string(CONCAT QUINTARO_MANIFEST_DEPENDENCIES
      "  <dependency>\n"
      "    <dependentAssembly>\n"
      "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
      "        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
      "    </dependentAssembly>\n"
      "  </dependency>\n")
  endif()
  set(QUINTARO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/application.manifest.in ${QUINTARO_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  # The resource compiler reads the manifest: a change to it rebuilds.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc
    PROPERTIES OBJECT_DEPENDS ${QUINTARO_MANIFEST})
endfunction()
