#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>

#include "app/PlatformShell.h"
#include "app/SyncedPrefStore.h"

namespace gunfront {

namespace {
/// The browser: one canvas filling the page at the device's pixel ratio, WebGL 2, the frames
/// called by the browser (requestAnimationFrame), and the player's data in a folder the page
/// keeps in IndexedDB (web/pre.js mounts it, loads it before the game starts and pushes it back
/// after every write). Full screen and pointer lock go through SDL, which asks the browser
/// inside the player's click or key press, as browsers require.
class WebShell : public PlatformShell {
 public:
  std::string windowProblem() const override { return {}; }

  engine::WindowDesc windowDesc(const Options&) override {
    engine::WindowDesc desc;
    desc.title = "Gunfront";
    desc.dialect = engine::GlDialect::Es300;
    double width = 0.0, height = 0.0;
    // The page sizes the canvas; SDL scales its drawing buffer by the pixel ratio.
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS && width >= 1.0 &&
        height >= 1.0) {
      desc.width = static_cast<int>(width);
      desc.height = static_cast<int>(height);
    }
    return desc;
  }

  void configureInput(engine::InputBindings&) const override {}
  void fullscreenChanged(bool) override {}

  std::filesystem::path defaultDataDir() const override { return "/data"; }

  std::filesystem::path screenshotFolder(const std::filesystem::path& dataDir) const override {
    return dataDir / "screenshots";
  }

  int frameCap() const override { return 0; }
  std::string settingsNote() const override { return "browser"; }
  // The browser knows whether the device is online; ads and double rewards follow it.
  bool networkReachable() const override { return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0; }

  std::unique_ptr<engine::PrefStore> playerStore(std::unique_ptr<engine::PrefStore> store) override {
    return std::make_unique<SyncedPrefStore>(std::move(store), [] { EM_ASM(Module.gunfrontSaveData()); });
  }

  int runFrames(std::function<bool()> frame, std::function<int()> finish) override {
    frame_ = std::move(frame);
    finish_ = std::move(finish);
    emscripten_set_main_loop_arg(&WebShell::step, this, 0, 0);
    return 0;
  }

 private:
  static void step(void* self) {
    auto& shell = *static_cast<WebShell*>(self);
    try {
      if (shell.frame_()) return;
      emscripten_cancel_main_loop();
      const int code = shell.finish_();
      EM_ASM(Module.gunfrontEnded($0), code);
    } catch (const std::exception& e) {
      // The desktop would end here with the message; the page stops the frames and says it.
      emscripten_cancel_main_loop();
      std::fprintf(stderr, "gunfront: error: %s\n", e.what());
      EM_ASM(Module.gunfrontEnded(1));
    }
  }

  std::function<bool()> frame_;
  std::function<int()> finish_;
};
}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell() { return std::make_unique<WebShell>(); }

}  // namespace gunfront
