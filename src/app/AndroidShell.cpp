#include <SDL2/SDL.h>

#include "app/PlatformShell.h"
#include "platform/input/InputBindings.h"

namespace gunfront {

namespace {
/// The phone: one full-screen GL ES 3.0 surface, touch as the way to play, the app's private
/// storage for data and screenshots. The settings a desktop player edits by hand have no place
/// here; the phone's own settings live in the preference store like every other setting.
class AndroidShell : public PlatformShell {
 public:
  std::string windowProblem() const override { return {}; }

  engine::WindowDesc windowDesc(const Options&) override {
    engine::WindowDesc desc;
    desc.title = "Gunfront";
    desc.fullscreen = true;
    desc.dialect = engine::GlDialect::Es300;
    desc.fitDisplay = true;
    return desc;
  }

  void configureInput(engine::InputBindings&) const override {}
  void fullscreenChanged(bool) override {}

  std::filesystem::path defaultDataDir() const override {
    // SDL's preference path is the app's internal storage on Android.
    char* path = SDL_GetPrefPath("gunfront", "gunfront");
    std::filesystem::path dir = path ? path : "gunfront-data";
    SDL_free(path);
    return dir;
  }

  std::filesystem::path screenshotFolder(const std::filesystem::path& dataDir) const override {
    return dataDir / "screenshots";
  }

  int frameCap() const override { return 0; }
  std::string settingsNote() const override { return "phone"; }
  bool networkReachable() const override { return true; }  // the platform's own flag takes over
};
}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell() { return std::make_unique<AndroidShell>(); }

}  // namespace gunfront
