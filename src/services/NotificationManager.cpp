/*
 * Schedules three timed reminders at start and, while the game runs, asks a desktop notification
 * service to deliver those that are due. A number kept in the prefs picks the rotating text and
 * moves on by one for the next start. The fixed texts and the rotating one go through the same
 * SendNotification.
 */
#include "services/NotificationManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/Prefs.h"

namespace {

constexpr const char* kNumberKey = "NotificationNumber";
constexpr const char* kChannel = "channel_id";
constexpr float kDeliveryCheckSeconds = 30.0f;

struct Reminder {
  const char* title;
  const char* text;
};
// Texts as the players know them, spelling included.
constexpr Reminder kRotating[NotificationManager::kReminders] = {
    {"Let's Play", "Its Perfect Time to Play"},
    {"Someone Checked Your Profile", "Players are Waiting For You"},
    {"Let's Have Fun", "You are Missing a lot of Fun"},
    {"Come back!!!", "New League Just Begun"},
    {"New Gift Unlocked", "Spin Now To Get Free Cash"},
};

engine::ServicesModule& services() { return engine::Engine::current().module<engine::ServicesModule>(); }

}  // namespace

void NotificationManager::reflect(engine::TypeBuilder<NotificationManager>&) {}

// The index is not checked, so callers must keep it from 0 to kReminders - 1.
const char* NotificationManager::reminderTitle(int index) { return kRotating[index].title; }
const char* NotificationManager::reminderText(int index) { return kRotating[index].text; }

void NotificationManager::start() {
  engine::NotificationService& notifications = services().notifications();
  // Comes before the range check below, so a start that schedules nothing still drops the
  // reminders left by earlier runs.
  notifications.cancelAll();
  notifications.registerChannel({kChannel, "Default Channel", "Generic notifications", 3});
  const int n = engine::Prefs::getInt(kNumberKey, 0);
  // A stored number outside the table keeps every reminder off, as it always has.
  if (n < 0 || n >= kReminders) return;
  // Delays are in minutes: 180 is three hours and 1440 a full day.
  SendNotification(kRotating[n].title, kRotating[n].text, 45);
  SendNotification("Batlle is in progres", "Players are Waiting For You", 180);
  SendNotification("Where Are You???", "Guns are Loaded!!!", 1440);
  // The remainder keeps the number inside the table: 3 gives 4, and 4 gives (4 + 1) % 5 = 0.
  engine::Prefs::setInt(kNumberKey, (n + 1) % kReminders);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text, int time) {
  engine::ScheduledNotification n;
  n.title = title;
  n.text = text;
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  n.channel = kChannel;
  n.fireAt = services().now() + std::chrono::minutes(time);
  services().notifications().schedule(n);
}

void NotificationManager::update() {
  const float now = engine::Time::realtimeSinceStartup();
  // nextDeliveryCheck_ begins at 0, so the first update checks at once; later checks are at least
  // 30 seconds apart.
  if (now < nextDeliveryCheck_) return;
  nextDeliveryCheck_ = now + kDeliveryCheckSeconds;
  // A service of another type fails the cast and gets no delivery call from here.
  if (auto* desktop = dynamic_cast<engine::DesktopNotifications*>(&services().notifications()))
    desktop->deliverDue(services().now());
}

GF_REGISTER_COMPONENT(NotificationManager, "NotificationManager");
