# What `cmake --install` puts where, in Debian's layout for games: the program in games/, its
# content in share/games/barnstack, found from the program (ResourceFolder), so any prefix works.
# The save lives in share/barnstack (XDG), so reinstalling the content never touches it.
install(TARGETS barnstack RUNTIME DESTINATION ${BARNSTACK_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${BARNSTACK_INSTALL_CONTENTDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/barnstack.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/Atlas/UI/app_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME barnstack.svg)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_LIST_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/barnstack)
include(${CMAKE_CURRENT_LIST_DIR}/docs.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME barnstack)
set(CPACK_PACKAGE_VENDOR "The Barnstack developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle and merge game of factories, animals and conveyors")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGE_CONTACT "The Barnstack developers <barnstack@example.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the library packages the binary links, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
