# The Debian packages, both made by cpack -G DEB in the build folder: starwrest
# (the component terminal) and, where the window is built, starwrest-window
# (the component window). Their dependencies on the distribution's libraries
# come from dpkg-shlibdeps; the font and the terminal package are named here.
set(CPACK_PACKAGE_NAME starwrest)
set(CPACK_PACKAGE_VENDOR "The STARWREST developers")
set(CPACK_PACKAGE_CONTACT ${STARWREST_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${PROJECT_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STARWREST_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(STARWREST_ABOUT
    "A game of galactic conquest for two to seven people who share one keyboard,\n\
as the MS-DOS text-mode program played it: the 80 x 25 colour text screen in\n\
the PC's font and colours.")

set(CPACK_COMPONENTS_ALL terminal)
set(CPACK_DEBIAN_TERMINAL_PACKAGE_NAME starwrest)
set(CPACK_DEBIAN_TERMINAL_DESCRIPTION
    "turn-based space strategy for two to seven players at one keyboard\n\
${STARWREST_ABOUT}\n\
.\n\
This package plays it in a text terminal of 80 x 25 characters or more,\n\
over SSH as well; starwrest-window plays it in a window.")
# The exact colours in xterm and tmux need their direct-colour descriptions.
set(CPACK_DEBIAN_TERMINAL_PACKAGE_SUGGESTS ncurses-term)

if(TARGET starwrest-window)
  list(APPEND CPACK_COMPONENTS_ALL window)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME starwrest-window)
  set(CPACK_DEBIAN_WINDOW_DESCRIPTION
      "turn-based space strategy in a window that looks like a PC display\n\
${STARWREST_ABOUT}\n\
.\n\
This package plays it in a window with the PC's VGA font and the tones of\n\
its speaker, and puts it in the desktop's menu of games.")
  # The window draws with the VGA font of fonts-pc, and its manual page is the
  # terminal program's.
  set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "starwrest (= ${PROJECT_VERSION}), fonts-pc")
endif()
include(CPack)
