# starwrest_install_program(TARGET COMPONENT): installs a program into the
# games directory, in the component of its package.
function(starwrest_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${STARWREST_INSTALL_GAMESDIR} COMPONENT ${component})
endfunction()
