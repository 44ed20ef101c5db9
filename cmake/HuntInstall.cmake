# What `cmake --install` puts where, and the Debian package CPack makes of it.
# The game finds its data at <bindir>/../share/hunt, so the two stay siblings.
include(GNUInstallDirs)

set(HUNT_APP_ID com.huntgame.monsterhunt)
set(HUNT_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/hunt)
set(HUNT_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS hunt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${HUNT_DATA_INSTALL_DIR})
install(FILES ${HUNT_DIST_DIR}/${HUNT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HUNT_DIST_DIR}/${HUNT_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The release's version goes into the metainfo and the man page.
configure_file(${HUNT_DIST_DIR}/${HUNT_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/dist/${HUNT_APP_ID}.metainfo.xml @ONLY)
configure_file(${HUNT_DIST_DIR}/hunt.6 ${PROJECT_BINARY_DIR}/dist/hunt.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dist/${HUNT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/dist/hunt.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hunt)
set(CPACK_PACKAGE_VENDOR "The Monster Hunt developers")
set(CPACK_PACKAGE_CONTACT "The Monster Hunt developers <team@huntgame.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "First-person monster hunting game")
set(CPACK_PACKAGE_DESCRIPTION "Track and hunt monsters across ten levels with guns, traps, bait and cameras.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the binary itself (dpkg-shlibdeps); the certificates
# are read at run time for HTTPS, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libgl1-mesa-dri")
include(CPack)
