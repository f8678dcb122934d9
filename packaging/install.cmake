# What `cmake --install` puts where: the game finds its content at ../share/barnstack from
# the program (ResourceFolder), so any prefix works, and so does the .deb.
install(TARGETS barnstack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/barnstack)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/Atlas/UI/app_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME barnstack.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/barnstack)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME barnstack)
set(CPACK_PACKAGE_VENDOR "The Barnstack developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle and merge game: factories, animals and conveyors")
set(CPACK_PACKAGE_CONTACT "The Barnstack developers <barnstack@example.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the library packages the binary links, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
