#pragma once
#include <string>

struct SDL_Window;

namespace gunfront {

/// The game's window until the renderer draws into it: SDL2, resizable, cleared to a colour.
class AppWindow {
 public:
  AppWindow() = default;
  ~AppWindow();
  bool open(const std::string& title, int width, int height, std::string& error);
  /// Handles pending window events; false once the window was closed.
  bool pumpEvents();
  void present();
  float frameSeconds();

 private:
  SDL_Window* window_ = nullptr;
  unsigned long long lastTicks_ = 0;
};

}  // namespace gunfront
