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

# The UI font ships with the content: copied at configure time from its Debian package
# (fonts-dejavu-core, see scripts/bootstrap) together with its licence, installed beside the
# content and found the way the content is found (GameApp's findFontFile). GF_FONT_PATH is the
# build tree's copy, the last place a run looks and the one the tests use.
find_file(GF_SYSTEM_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
find_file(GF_SYSTEM_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH REQUIRED)
set(GF_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
configure_file(${GF_SYSTEM_FONT} ${GF_FONT_DIR}/DejaVuSans.ttf COPYONLY)
configure_file(${GF_SYSTEM_FONT_LICENCE} ${GF_FONT_DIR}/DejaVuSans.copyright COPYONLY)
set(GF_FONT_PATH ${GF_FONT_DIR}/DejaVuSans.ttf)
