/*
 * Provides two shells behind one interface: one passes links and text to SDL, the other stores
 * them in public fields and reports success.
 */
#include "platform/services/SystemShell.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

namespace {
class SdlShell : public SystemShell {
 public:
  bool openUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::info("links: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  // The clipboard has no place for a subject, so only the text is passed on.
  bool share(const std::string&, const std::string& text) override {
    return SDL_SetClipboardText(text.c_str()) == 0;
  }
  void keepScreenOn() override { SDL_DisableScreenSaver(); }
};
}  // namespace

std::unique_ptr<SystemShell> SystemShell::desktop() { return std::make_unique<SdlShell>(); }

bool RecordingShell::openUrl(const std::string& url) {
  lastUrl = url;
  // Repeats of the same address count too, while lastUrl keeps just the latest.
  ++opened;
  Log::info("links: open " + url);
  return true;
}

bool RecordingShell::share(const std::string&, const std::string& text) {
  lastShared = text;
  Log::info("share: " + text);
  return true;
}

}  // namespace engine
