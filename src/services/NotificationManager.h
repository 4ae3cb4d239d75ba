#pragma once
#include <string>

#include "platform/core/Component.h"

/// Replaces the pending reminders at every start: the rotating one after 45 minutes, then the
/// two fixed ones. While the game runs, reminders that come due are delivered.
class NotificationManager : public engine::Component {
 public:
  static constexpr int kReminders = 5;

  static void reflect(engine::TypeBuilder<NotificationManager>& t);
  void start() override;
  void update() override;

  /// The rotating reminder `index` (0..4): title and text.
  static const char* reminderTitle(int index);
  static const char* reminderText(int index);

 private:
  /// One notification `time` minutes from now on the game's channel.
  void SendNotification(const std::string& title, const std::string& text, int time);
  float nextDeliveryCheck_ = 0.0f;
};
