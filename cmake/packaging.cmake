# The Debian package, made by CPack from what `cmake --install` installs
# (scripts/package builds it): the two programs and the thumbnailer, the
# desktop entry, the icons, the manual pages, the file type of icon
# libraries with its thumbnailer entry, the AppStream entry, and the
# copyright and changelog.
set(quintaro_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintaro)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
              ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
        DESTINATION ${quintaro_docdir})

# The desktop's knowledge of icon libraries (packaging/desktop). The
# shared-mime-info and desktop-file-utils triggers of dpkg rebuild their
# caches when the package comes and goes, so it needs no scripts of its own.
set(quintaro_desktop ${PROJECT_SOURCE_DIR}/packaging/desktop)
install(FILES ${quintaro_desktop}/quintaro-mime.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages RENAME quintaro.xml)
install(FILES ${quintaro_desktop}/quintaro.thumbnailer DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/thumbnailers)
include(${quintaro_desktop}/metainfo_releases.cmake)
quintaro_metainfo_releases(${PROJECT_SOURCE_DIR}/packaging/debian/changelog QUINTARO_METAINFO_RELEASES)
configure_file(${quintaro_desktop}/org.example.quintaro.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/org.example.quintaro.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.example.quintaro.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quintaro Conversion Utility authors <quintaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of Glyphboard icon libraries to BMP strips and back")
# The extended description; CPack puts the summary before it as the
# synopsis and indents it as a control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Icons drawn with the Glyphboard icon editor live in icon library files,
which no paint program opens. This utility turns a library into one 8-bit
strip bitmap that any paint program edits, and writes an edited strip back
into a byte-for-byte copy of the original library.

It runs as one dialog (quintaro) and as a command line for batch work
(quintaro-cli), which also reads strips in every common BMP form and as PNG.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian/prepare_staging.cmake)
include(CPack)
