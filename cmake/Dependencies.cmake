# Every outside library comes from Debian's packages; scripts/install-deps puts them there.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast_detour INTERFACE)
target_include_directories(recast_detour INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_detour INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(Freetype REQUIRED)

if(DECKGUN_TESTS)
    find_package(GTest REQUIRED)
endif()
if(DECKGUN_BENCH)
    find_package(benchmark REQUIRED)
endif()
