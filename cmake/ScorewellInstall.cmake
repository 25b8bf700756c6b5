# What `cmake --install` puts where (GNU install folders under the prefix)
# and the Debian package `make package` makes of it. The programs carry
# their icons, pictures and help file built in, so the rest is what the
# desktop needs to find them: the menu entry, the icons, the file type of
# player files, the AppStream metainfo, manual pages and bash completion.
include(GNUInstallDirs)

# Installing and packaging take the build as it is: `make package` builds
# first, and the package test runs cpack beside the other tests, which must
# never see their programs relinked under them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(SCOREWELL_APP_ID app.scorewell.Scorewell)
set(_desktop ${CMAKE_SOURCE_DIR}/resources/desktop)

install(TARGETS scorewell-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET scorewell)
  install(TARGETS scorewell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${_desktop}/${SCOREWELL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_desktop}/${SCOREWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${_desktop}/${SCOREWELL_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${SCOREWELL_APP_ID}.xml)
  install(DIRECTORY ${_desktop}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# Manual pages and the changelog go compressed, as Debian's policy asks, and
# without a time stamp, so that the same sources make the same package.
set(_compressed)
function(scorewell_compress file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
  set(_compressed ${_compressed} ${file}.gz PARENT_SCOPE)
endfunction()

foreach(_page scorewell-cli scorewell)
  if(_page STREQUAL scorewell AND NOT TARGET scorewell)
    continue()
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/resources/man/${_page}.1.in ${CMAKE_BINARY_DIR}/man/${_page}.1 @ONLY)
  scorewell_compress(${CMAKE_BINARY_DIR}/man/${_page}.1)
  install(FILES ${CMAKE_BINARY_DIR}/man/${_page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/doc/changelog COPYONLY)
scorewell_compress(${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_target(compressed_docs ALL DEPENDS ${_compressed})
install(FILES ${CMAKE_SOURCE_DIR}/resources/completion/scorewell-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/scorewell)

# The Debian package. Library dependencies come from dpkg-shlibdeps; the
# rest is what the program needs beside them: its report fonts, and what
# it uses when present (the Wayland platform, the metafile renderer with
# its fonts, the browser opener of the Help menu).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scorewell)
set(CPACK_PACKAGE_VENDOR "Scorewell Developers")
set(CPACK_PACKAGE_CONTACT "Scorewell Developers <developers@scorewell.app>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://scorewell.app/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep every round of golf you play")
set(CPACK_PACKAGE_DESCRIPTION "Scorewell is a desktop program in which a golfer keeps every round played,
hole by hole, with a shared list of courses and tees, statistics and
printed reports. scorewell-cli offers the same data from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libwmf-bin, fonts-urw-base35, fonts-dejavu-extra, xdg-utils")
include(CPack)
