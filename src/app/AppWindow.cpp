/*
 * Opens an SDL window, fills it with one colour on each present(), and measures the time between
 * frames. Call open() first: it starts the video subsystem and sets the tick count from which
 * frameSeconds() measures.
 */
#include "app/AppWindow.h"

#include <SDL2/SDL.h>

namespace gunfront {

AppWindow::~AppWindow() {
  if (window_) SDL_DestroyWindow(window_);
  // The window is destroyed before the subsystem it depends on; the check covers an open() that
  // never got video started.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool AppWindow::open(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  lastTicks_ = SDL_GetTicks64();
  return true;
}

bool AppWindow::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
  }
  return true;
}

void AppWindow::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 38, 44, 56));
  SDL_UpdateWindowSurface(window_);
}

float AppWindow::frameSeconds() {
  const unsigned long long now = SDL_GetTicks64();
  // Subtracting as integers first keeps the small difference exact: 16 ticks give 0.016 s.
  const float dt = static_cast<float>(now - lastTicks_) / 1000.0f;
  lastTicks_ = now;
  return dt;
}

}  // namespace gunfront
