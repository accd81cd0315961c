# deckgun_module(NAME DIRS dir... LIBS lib...)
# One static library per layer; its sources are every .cpp under the listed folders, so adding a
# file needs no CMake edit. Headers are included by their path from the project root.
function(deckgun_module name)
    cmake_parse_arguments(M "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir ${M_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_LIBS})
endfunction()
