# Every dependency is a Debian package installed by scripts/bootstrap.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(tomlplusplus 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLM REQUIRED IMPORTED_TARGET glm)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)

# Recast/Detour ship plain libraries and headers without a CMake or pkg-config description.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(gf_recast INTERFACE)
target_include_directories(gf_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(gf_recast INTERFACE ${DetourCrowd_LIBRARY} ${DetourTileCache_LIBRARY}
  ${Detour_LIBRARY} ${Recast_LIBRARY})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
add_library(gf_stb INTERFACE)
target_include_directories(gf_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(gf_stb INTERFACE ${STB_LIBRARY})

set(GF_FONT_PATH /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
