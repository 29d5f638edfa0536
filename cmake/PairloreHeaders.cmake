# Every folder of the program is one library, and its headers are included by the folder's
# name, as in "reading/birth_date.h". A library's include root holds a link to its own folder
# and nothing else, so a target sees the headers of exactly the libraries it links: an include
# across the layers that the target does not link is a compile error.
#
#   pairlore_headers(<target> <PUBLIC|PRIVATE|INTERFACE> [<prefix>])
#
# <prefix> is the path the headers are included under; by default the folder's own name.
function(pairlore_headers target scope)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(prefix ${folder})
    if(ARGC GREATER 2)
        set(prefix ${ARGV2})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${prefix} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()
