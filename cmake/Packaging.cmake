# The game as a Debian package, vantorr_<version>_<arch>.deb: the `package` target writes it into
# the build folder, and `cpack --config build/release/CPackConfig.cmake -B DIR` into DIR. It holds
# what the install rules install, under /usr, stripped of debug information.
#
# The run-time libraries are found from the program itself: dpkg-shlibdeps reads the libraries
# it links and names the packages that hold them, so a package that only building needs is
# never a dependency. What the game opens by name rather than links is listed by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Helicopter action game: escort cargo ships through Arctic waters")
set(CPACK_PACKAGE_DESCRIPTION "Kestle Vantorr is a single-player 3D helicopter action game.
Escort cargo ships through Arctic waters, fight off pirates, race and earn stars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/readable_folders.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestle Vantorr developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened by name at run time: the fonts through fontconfig, and the EGL and OpenGL ES drivers
# through the dispatch library that the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-roboto-unhinted, fonts-noto-cjk, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
