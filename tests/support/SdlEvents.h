/*
 * Each builder sets the event type and just the fields named by its arguments, so code under test
 * can rely on nothing else in the event.
 */
#pragma once
// Device events as SDL would deliver them, for feeding InputModule::handleEvent in tests.
#include <SDL2/SDL.h>

namespace engine::test {

inline SDL_Event key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}
inline SDL_Event mouseButton(int button, bool down, int x = 10, int y = 10) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = static_cast<Uint8>(button);
  e.button.x = x;
  e.button.y = y;
  return e;
}
// Carries relative movement only; the absolute pointer position is not set.
inline SDL_Event mouseMotion(int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}
// SDL stores the window event id in one byte, hence the cast.
inline SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

}  // namespace engine::test
