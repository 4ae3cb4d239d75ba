/* The browser build's stand-in for libepoxy: WebGL 2 through emscripten's GL ES 3.0 headers,
   whose functions link directly, so no loader is needed. */
#pragma once
#include <GLES3/gl3.h>
