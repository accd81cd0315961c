# deckgun_module(NAME DIRS dir... LIBS lib...)
# One static library per layer; its sources are every .cpp under the listed folders, so adding a
# file needs no CMake edit. Headers are included by their path from the project root ("game/...").
#
# Each layer sees only its own folder and the folders of the layers it links: its headers are
# reached through an include tree of its own in the build folder (build/layers/game/game -> game/),
# never through the project root. A file that includes a header of a layer above it, or of a layer
# beside it, fails to build with "No such file".
function(deckgun_layer_tree folder out)
    set(tree ${PROJECT_BINARY_DIR}/layers/${folder})
    if(NOT EXISTS ${tree}/${folder})
        file(MAKE_DIRECTORY ${tree})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
    endif()
    set(${out} ${tree} PARENT_SCOPE)
endfunction()

function(deckgun_module name)
    cmake_parse_arguments(M "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    set(trees)
    foreach(dir ${M_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
        string(REGEX REPLACE "/.*" "" folder ${dir})
        deckgun_layer_tree(${folder} tree)
        list(APPEND trees ${tree})
    endforeach()
    list(REMOVE_DUPLICATES trees)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${trees})
    target_link_libraries(${name} PUBLIC ${M_LIBS})
endfunction()
