#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/EngineModule.h"
#include "platform/services/NotificationService.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/SystemShell.h"

namespace engine {

/// The phone's services for one engine, made on first use: the configuration from the
/// content, the shell (links, share), notifications and the wall clock. Tests may replace
/// any of them before anything asks.
class ServicesModule : public EngineModule {
 public:
  explicit ServicesModule(Engine& engine) : engine_(engine) {}
  /// Throws ContentError on a broken file (the first use is in the start-up scene's load).
  const ServicesConfig& config();
  void setConfig(ServicesConfig config) { config_ = std::move(config); }

  /// SDL's opener and clipboard with a window; a recording shell without one.
  SystemShell& shell();
  void setShell(std::unique_ptr<SystemShell> shell) { shell_ = std::move(shell); }
  /// The desktop schedule in the data folder.
  NotificationService& notifications();
  void setNotifications(std::unique_ptr<NotificationService> n) { notifications_ = std::move(n); }
  /// Now on the game's wall clock (so `--wall-clock` moves it too); tests may replace it.
  NotificationTime now() const;
  void setClock(std::function<NotificationTime()> clock) { clock_ = std::move(clock); }

 private:
  Engine& engine_;
  std::optional<ServicesConfig> config_;
  std::unique_ptr<SystemShell> shell_;
  std::unique_ptr<NotificationService> notifications_;
  std::function<NotificationTime()> clock_;
};

}  // namespace engine
