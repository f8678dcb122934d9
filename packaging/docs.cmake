# The package's changelog and the manual page barnstack(6), made from the program's --help
# text by help2man, so the page never drifts from the options. `make package` builds both;
# a plain install takes them when they were built.
set(barnstack_docdir ${CMAKE_INSTALL_DATADIR}/doc/barnstack)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
find_program(HELP2MAN help2man)
if(HELP2MAN)
  add_custom_command(OUTPUT barnstack.6.gz
    COMMAND ${HELP2MAN} --no-info --section 6 --name "idle and merge game of factories, animals and conveyors"
            --output barnstack.6 $<TARGET_FILE:barnstack>
    COMMAND gzip -9nf barnstack.6
    DEPENDS barnstack VERBATIM)
  add_custom_target(barnstack_docs DEPENDS changelog.gz barnstack.6.gz)
else()
  add_custom_target(barnstack_docs DEPENDS changelog.gz)
endif()
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${barnstack_docdir} OPTIONAL)
install(FILES ${CMAKE_BINARY_DIR}/barnstack.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 OPTIONAL)
