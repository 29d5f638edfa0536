# Manual pages and the changelog are installed gzipped, as Debian wants them
# (-n keeps the name and time out of the header, so the result is reproducible).
find_program(PAIRLORE_GZIP gzip REQUIRED)

function(pairlore_add_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/gz/${name})
    add_custom_command(
        OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${PAIRLORE_GZIP} -9nf ${plain}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${name} id)
    add_custom_target(pairlore_gzip_${id} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${destination})
endfunction()

# The section is the page's file extension: pairlore.1 goes to man1.
function(pairlore_add_manpage source)
    get_filename_component(section ${source} LAST_EXT)
    string(SUBSTRING ${section} 1 -1 section)
    pairlore_add_gzipped(${source} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
