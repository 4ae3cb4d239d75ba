/*
 * Opens one SDL window with a GL context and keeps the state callers can ask about: minimised,
 * fullscreen, close requested. Creation runs in a fixed order, since GL attributes must be set
 * before the window is made and the swap interval needs a current context. Afterwards, events
 * passed to handleEvent() update the flags; a close request only raises one and leaves the window
 * open. A successful video start in create() is matched by the quit in the destructor.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
void setError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
}

void requestContext(GlDialect dialect) {
  if (dialect == GlDialect::Es300) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// Index 0 stands in for a display that is not there: with two displays 1 stays 1, while 2 and -1
// become 0.
int displayIndex(int wanted) { return wanted >= 0 && wanted < SDL_GetNumVideoDisplays() ? wanted : 0; }

glm::ivec2 usableDisplaySize(int display) {
  SDL_Rect bounds{};
  // A zero size means unknown, and fitInside() then returns the wanted size unchanged.
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return {0, 0};
  return {bounds.w, bounds.h};
}
}  // namespace

glm::ivec2 Window::fitInside(glm::ivec2 wanted, glm::ivec2 usable) {
  if (usable.x <= 0 || usable.y <= 0 || wanted.x <= 0 || wanted.y <= 0) return wanted;
  const float room = 0.9f;
  // One factor for both axes keeps the shape, and the 1.0 stops small windows from growing. Wanted
  // 1280x720 on a usable 1024x700 gives 0.72 by width and 0.875 by height, so 0.72 wins and the
  // result is 921x518 after truncation.
  const float scale = std::min({1.0f, room * static_cast<float>(usable.x) / static_cast<float>(wanted.x),
                                room * static_cast<float>(usable.y) / static_cast<float>(wanted.y)});
  return {std::max(1, static_cast<int>(static_cast<float>(wanted.x) * scale)),
          std::max(1, static_cast<int>(static_cast<float>(wanted.y) * scale))};
}

std::unique_ptr<Window> Window::create(const WindowDesc& desc, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    setError(error, "no display");
    return nullptr;
  }
  requestContext(desc.dialect);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (desc.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int display = displayIndex(desc.display);
  const glm::ivec2 size = desc.fitDisplay ? fitInside({desc.width, desc.height}, usableDisplaySize(display))
                                          : glm::ivec2(desc.width, desc.height);
  // From here on the destructor cleans up after a failed step, so the early returns need no
  // release calls. The error text is taken before that cleanup runs.
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                SDL_WINDOWPOS_CENTERED_DISPLAY(display), size.x, size.y, flags);
  if (!w->window_) {
    setError(error, "cannot open a window");
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 240);
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    setError(error, "cannot create a GL context");
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
#ifndef __EMSCRIPTEN__
  // Adaptive vsync where the driver has it, plain vsync otherwise. The browser paces its own
  // frames, and there the call would retime a main loop that does not exist yet.
  if (desc.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!desc.vsync) SDL_GL_SetSwapInterval(0);
#endif
  w->dialect_ = desc.dialect;
  w->fullscreen_ = desc.fullscreen;
  return w;
}

Window::~Window() {
  // The context goes before its window, and the video subsystem last. The null checks let a
  // half-built window from create() pass through.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::isFullscreenKey(const SDL_Event& e) const {
  // Key repeats are ignored, or holding F11 would flip the mode again and again.
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  SDL_Keycode k = e.key.keysym.sym;
  bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  return k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER));
}

bool Window::handleEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    closeRequested_ = true;
    return false;
  }
  if (isFullscreenKey(e)) {
    setFullscreen(!fullscreen_);
    return true;
  }
  // Events of other windows must not change this one's flags.
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    default: break;
  }
  return false;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

float Window::pixelScale() const {
  glm::ivec2 d = drawableSize(), s = windowSize();
  // 2560 drawable pixels over 1280 window units give 2.0; a zero width falls back to 1.0 instead
  // of dividing by zero.
  return s.x > 0 ? static_cast<float>(d.x) / static_cast<float>(s.x) : 1.0f;
}

void Window::setFullscreen(bool on) {
  // The flag follows only a switch that SDL accepted, so a refused one does not turn the next
  // toggle the wrong way.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

}  // namespace engine
