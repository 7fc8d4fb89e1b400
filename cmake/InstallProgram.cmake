# starwrest_install_program(TARGET COMPONENT): installs a program into the
# games directory. A stripped installation (cmake --install --strip, and the
# packages) also drops the .comment section, which only names the compilers.
function(starwrest_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${STARWREST_INSTALL_GAMESDIR} COMPONENT ${component})
  if(IS_ABSOLUTE "${STARWREST_INSTALL_GAMESDIR}")
    set(installed "\$ENV{DESTDIR}${STARWREST_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:${target}>")
  else()
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${STARWREST_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:${target}>")
  endif()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT ${component})
endfunction()
