#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/RepeatedWarning.h"
#include "platform/services/NotificationService.h"

namespace engine {

/// The desktop's notifications: the schedule lives in `<data>/notifications.json`; reminders
/// that have come due are shown through the desktop's notification service (D-Bus) when one
/// is running and dropped silently when not.
class DesktopNotifications : public NotificationService {
 public:
  using Deliver = std::function<void(const ScheduledNotification&)>;
  static constexpr const char* kFileName = "notifications.json";

  /// `deliver` shows one notification; the default goes to the session bus.
  explicit DesktopNotifications(std::filesystem::path dataDir, Deliver deliver = {});

  void cancelAll() override;
  void registerChannel(const NotificationChannel& channel) override;
  void schedule(const ScheduledNotification& notification) override;

  /// Shows the reminders due at `now` and keeps the rest.
  void deliverDue(NotificationTime now);
  /// The pending schedule, as stored (a damaged file, or something else in its place, is set
  /// aside with one line and reads as empty).
  std::vector<ScheduledNotification> pending() const;

  /// Shows one notification on the session bus; false when no notification service answers.
  static bool showOnDesktop(const ScheduledNotification& notification);

 private:
  void store(const std::vector<ScheduledNotification>& all) const;
  void setAside(const std::string& problem) const;
  std::filesystem::path file_;
  mutable RepeatedWarning saveWarning_;
  Deliver deliver_;
};

}  // namespace engine
