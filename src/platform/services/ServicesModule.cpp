/*
 * Builds the services on first request and hands out the same object afterwards, so nothing is
 * loaded before it is needed.
 */
#include "platform/services/ServicesModule.h"

#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"
#include "platform/services/DesktopNotifications.h"

namespace engine {

const ServicesConfig& ServicesModule::config() {
  // If load() throws, config_ stays unset and the next call tries again.
  if (!config_) config_ = ServicesConfig::load(engine_);
  return *config_;
}

SystemShell& ServicesModule::shell() {
  if (!shell_) shell_ = engine_.config().headless ? std::make_unique<RecordingShell>() : SystemShell::desktop();
  return *shell_;
}

NotificationTime ServicesModule::now() const {
  // A clock_ that is set takes precedence over the wall clock, which is read in whole seconds.
  if (clock_) return clock_();
  return NotificationTime(std::chrono::seconds(engine_.module<WallClock>().now().utcSeconds));
}

NotificationService& ServicesModule::notifications() {
  if (!notifications_) notifications_ = std::make_unique<DesktopNotifications>(engine_.application().dataDir);
  return *notifications_;
}

}  // namespace engine
