/* The bodies of the stb headers the game uses (the desktop links Debian's libstb instead); the
   Ogg decoder compiles its own. */
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
