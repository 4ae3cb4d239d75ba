#pragma once
#include <chrono>
#include <string>

namespace engine {

using NotificationTime = std::chrono::system_clock::time_point;

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct ScheduledNotification {
  std::string title, text, smallIcon, largeIcon, channel;
  NotificationTime fireAt;
};

/// Local notifications: a phone build hands them to the system's scheduler.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  /// Removes every notification this app has scheduled and not yet delivered.
  virtual void cancelAll() = 0;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  virtual void schedule(const ScheduledNotification& notification) = 0;
};

}  // namespace engine
