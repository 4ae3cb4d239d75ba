#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

enum class GlDialect : uint8_t { Desktop330, Es300 };

struct WindowDesc {
  std::string title = "Gunfront";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;  // offscreen work (tests, screenshots) needs no visible window
  bool fitDisplay = false;
  int display = 0;  // the display to open on; one that is not there means the first  // shrink width × height (same shape) to fit the display's usable area
  GlDialect dialect = GlDialect::Desktop330;
};

/// The game window and its GL context (SDL2). Handles its own events: resizing, minimising
/// (rendering pauses), F11 / Alt+Enter for fullscreen, and the close request.
class Window {
 public:
  /// Opens a window with a GL 3.3 core (or GLES 3.0) context; nullptr with `error` set when
  /// there is no display or no such context.
  static std::unique_ptr<Window> create(const WindowDesc& desc, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// A size of the shape `wanted` that fits inside `usable` with a margin for the desktop's
  /// panels and title bar; `wanted` itself when it already fits.
  static glm::ivec2 fitInside(glm::ivec2 wanted, glm::ivec2 usable);

  /// Reacts to window events; returns true when the event was the window's alone (a
  /// fullscreen key), false when others should see it too.
  bool handleEvent(const SDL_Event& event);
  /// Presents the back buffer.
  void swap();

  /// Size of the GL drawable in pixels (larger than the window size on high-DPI screens).
  glm::ivec2 drawableSize() const;
  /// Size in screen coordinates.
  glm::ivec2 windowSize() const;
  /// Drawable pixels per window coordinate.
  float pixelScale() const;
  bool minimised() const { return minimised_; }
  bool closeRequested() const { return closeRequested_; }
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  GlDialect dialect() const { return dialect_; }
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window() = default;
  bool isFullscreenKey(const SDL_Event& event) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlDialect dialect_ = GlDialect::Desktop330;
  bool minimised_ = false;
  bool closeRequested_ = false;
  bool fullscreen_ = false;
};

}  // namespace engine
