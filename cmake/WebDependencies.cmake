# The browser build's dependencies. The compiled libraries come from scripts/web-deps (Debian's
# source packages built with emcc into build/web-deps/prefix); the header-only ones are Debian's
# own headers, reached through links so that no other host header leaks into the build; sound is
# emscripten's OpenAL and GL the browser's WebGL 2.
set(GF_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "Libraries built by scripts/web-deps")
if(NOT EXISTS ${GF_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "no browser libraries in ${GF_WEB_DEPS}: run scripts/web-deps first (make web does)")
endif()

set(gf_host_include ${CMAKE_BINARY_DIR}/host-include)
foreach(dir nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/bootstrap")
  endif()
  file(MAKE_DIRECTORY ${gf_host_include})
  file(CREATE_LINK /usr/include/${dir} ${gf_host_include}/${dir} SYMBOLIC)
endforeach()

# gf_web_library(target include-dirs... LIBS names...)
function(gf_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${ARG_INCLUDES})
  foreach(lib ${ARG_LIBS})
    target_link_libraries(${target} INTERFACE ${GF_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  target_link_options(${target} INTERFACE ${ARG_LINK})
endfunction()

# The core's link gives every target the web headers: the coroutine library's standard name.
gf_web_library(Threads::Threads INCLUDES ${CMAKE_SOURCE_DIR}/cmake/web/include)
gf_web_library(nlohmann_json::nlohmann_json INCLUDES ${gf_host_include})
gf_web_library(CLI11::CLI11 INCLUDES ${gf_host_include})
gf_web_library(PkgConfig::GLM INCLUDES ${gf_host_include})
gf_web_library(PkgConfig::DBUS)
gf_web_library(SQLite::SQLite3 INCLUDES ${GF_WEB_DEPS}/include LIBS sqlite3)
gf_web_library(SDL2::SDL2 INCLUDES ${GF_WEB_DEPS}/include LIBS SDL2)
# Ahead of emscripten's own SDL 1 headers, which it puts on every compile's system path.
target_include_directories(SDL2::SDL2 INTERFACE ${GF_WEB_DEPS}/include/SDL2)
gf_web_library(Freetype::Freetype INCLUDES ${GF_WEB_DEPS}/include/freetype2 LIBS freetype)
gf_web_library(PkgConfig::BULLET INCLUDES ${GF_WEB_DEPS}/include/bullet
  LIBS BulletDynamics BulletCollision LinearMath)
gf_web_library(gf_recast INCLUDES ${GF_WEB_DEPS}/include/recastnavigation
  LIBS DetourCrowd DetourTileCache Detour Recast)
gf_web_library(OpenAL::OpenAL LINK -lopenal)
gf_web_library(PkgConfig::EPOXY INCLUDES ${CMAKE_SOURCE_DIR}/cmake/web/include LINK -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# Debian's stb is headers plus a library of their bodies; the browser build compiles the bodies
# the game uses from the same headers.
add_library(gf_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/StbBodies.c)
target_include_directories(gf_stb SYSTEM PUBLIC ${gf_host_include} ${gf_host_include}/stb)

# The font is packaged at the same path it has on the desktop.
set(GF_FONT_PATH /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
