#pragma once
#include <memory>
#include <string>

namespace engine {

/// The operating system's web-address opener and share target. A phone build sends intents;
/// the desktop opens the browser and shares through the clipboard.
class SystemShell {
 public:
  virtual ~SystemShell() = default;
  /// False when nothing could open it.
  virtual bool openUrl(const std::string& url) = 0;
  /// Shares `text`; false when it could not be handed over.
  virtual bool share(const std::string& subject, const std::string& text) = 0;
  /// Keeps the screen from dimming or sleeping while the game runs.
  virtual void keepScreenOn() = 0;

  /// SDL's opener and clipboard (windowed runs).
  static std::unique_ptr<SystemShell> desktop();
};

/// Runs without a window: remembers what it was asked, so tests and headless runs can check it.
class RecordingShell : public SystemShell {
 public:
  bool openUrl(const std::string& url) override;
  bool share(const std::string& subject, const std::string& text) override;
  void keepScreenOn() override { screenKeptOn = true; }
  std::string lastUrl, lastShared;
  bool screenKeptOn = false;
  int opened = 0;
};

}  // namespace engine
