# The Debian package: cpack -G DEB in the build folder. Its dependencies on
# the distribution's libraries come from dpkg-shlibdeps; the font is named here.
set(CPACK_PACKAGE_NAME starwrest)
set(CPACK_PACKAGE_VENDOR "The STARWREST developers")
set(CPACK_PACKAGE_CONTACT "The STARWREST developers <${STARWREST_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy for two to seven players at one keyboard")
set(CPACK_PACKAGE_DESCRIPTION
    "A game of galactic conquest for two to seven people who share one keyboard,\n\
as the MS-DOS text-mode program played it: the 80 x 25 colour text screen in\n\
the PC's font and colours, in a terminal (starwrest) or a window\n\
(starwrest-window).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STARWREST_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws with the VGA font of fonts-pc; the terminal needs no font.
if(TARGET starwrest-window)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-pc)
endif()
include(CPack)
