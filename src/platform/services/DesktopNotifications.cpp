/*
 * Keeps a schedule of reminders in a JSON file and shows the ones that have come due over D-Bus.
 * The file is the only copy of the schedule: scheduling and delivering both read it whole through
 * pending(), change the list and write it back through store(). Nothing here runs on a timer, so
 * deliverDue() has to be called with the current time. A file that cannot be read as a schedule is
 * set aside, and the list starts empty.
 */
#include "platform/services/DesktopNotifications.h"

#ifndef __EMSCRIPTEN__
#include <dbus/dbus.h>
#endif

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/store/DamagedFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Whole seconds are stored, so a fraction is cut off: a reminder set for 12.7 s reads back as 12
// s.
long long secondsOf(NotificationTime t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

json toJson(const ScheduledNotification& n) {
  return {{"title", n.title}, {"text", n.text}, {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
          {"channel", n.channel}, {"fireAt", secondsOf(n.fireAt)}};
}

ScheduledNotification fromJson(const json& j) {
  ScheduledNotification n;
  // title, text and fireAt are required and at() throws without them, which makes pending() treat
  // the whole file as damaged. The icons and the channel fall back to empty.
  n.title = j.at("title").get<std::string>();
  n.text = j.at("text").get<std::string>();
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  n.channel = j.value("channel", "");
  n.fireAt = NotificationTime(std::chrono::seconds(j.at("fireAt").get<long long>()));
  return n;
}

#ifndef __EMSCRIPTEN__
// org.freedesktop.Notifications.Notify(app, replaces, icon, summary, body, actions, hints, timeout).
bool notifyOnBus(DBusConnection* bus, const ScheduledNotification& n) {
  DBusMessage* msg = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                  "org.freedesktop.Notifications", "Notify");
  if (!msg) return false;
  const char* app = "Gunfront";
  const char* icon = n.largeIcon.c_str();
  const char* summary = n.title.c_str();
  const char* body = n.text.c_str();
  // 0 replaces no earlier notification, and a timeout of -1 leaves the display time to the
  // notification service.
  dbus_uint32_t replaces = 0;
  dbus_int32_t timeout = -1;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(msg, &args);
  // The order and types must match the signature above; actions and hints go out as empty
  // containers. The && chain stops at the first append that fails, and the message is then not
  // sent.
  bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body) &&
            dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
            dbus_message_iter_close_container(&args, &actions) &&
            dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
            dbus_message_iter_close_container(&args, &hints) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
  if (ok) {
    DBusError error;
    dbus_error_init(&error);
    // Blocks the calling thread for at most 1000 ms per reminder. An error reply also comes back
    // as null and counts as not shown.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, msg, 1000, &error);
    ok = reply != nullptr;
    if (reply) dbus_message_unref(reply);
    dbus_error_free(&error);
  }
  dbus_message_unref(msg);
  return ok;
}

#endif

}  // namespace

// An empty dataDir leaves file_ without a parent folder, which store() takes as a sign to write
// nothing.
DesktopNotifications::DesktopNotifications(std::filesystem::path dataDir, Deliver deliver)
    : file_(std::move(dataDir) / kFileName), deliver_(std::move(deliver)) {
  if (!deliver_) deliver_ = [](const ScheduledNotification& n) { showOnDesktop(n); };
}

void DesktopNotifications::cancelAll() { store({}); }

// The desktop has one kind of notification; the channel only names where a phone files them.
void DesktopNotifications::registerChannel(const NotificationChannel&) {}

void DesktopNotifications::schedule(const ScheduledNotification& notification) {
  std::vector<ScheduledNotification> all = pending();
  all.push_back(notification);
  store(all);
}

void DesktopNotifications::deliverDue(NotificationTime now) {
  std::vector<ScheduledNotification> keep;
  std::vector<ScheduledNotification> due;
  // A reminder whose time equals now is due: at 100 those set for 90 and 100 go out, and 101
  // stays.
  for (const ScheduledNotification& n : pending()) (n.fireAt <= now ? due : keep).push_back(n);
  if (due.empty()) return;
  // The rest is saved before anything is shown, so a delivery that stops halfway does not repeat
  // reminders, and one that a deliverer schedules meanwhile is not overwritten.
  store(keep);
  for (const ScheduledNotification& n : due) deliver_(n);
}

std::vector<ScheduledNotification> DesktopNotifications::pending() const {
  std::vector<ScheduledNotification> out;
  const FileRead read = readRegularFile(file_, FileLimit::kDataFile);
  if (read.missing) return out;
  std::string problem = read.error;
  if (read.bytes) {
    try {
      const json doc = json::parse(*read.bytes);
      for (const json& j : doc.at("pending")) out.push_back(fromJson(j));
      return out;
    } catch (const json::exception& e) {
      problem = std::string("is damaged (") + e.what() + ")";
      // Entries read before the bad one are dropped too, so that the result agrees with a file
      // that has been set aside.
      out.clear();
    }
  }
  setAside(problem);
  return out;
}

void DesktopNotifications::setAside(const std::string& problem) const {
  // Moved out of the way rather than written over, so that the schedule can be saved again
  // and whatever was there can still be looked at.
  std::error_code ec;
  const std::filesystem::path aside = moveAsideDamaged(file_, std::time(nullptr), ec);
  Log::warning("notifications: " + file_.string() + " " + problem + "; " +
               (aside.empty() ? "the schedule starts empty" : "set aside as " + aside.filename().string() +
                                                                  ", the schedule starts empty"));
}

void DesktopNotifications::store(const std::vector<ScheduledNotification>& all) const {
  if (file_.parent_path().empty()) return;
  json list = json::array();
  for (const ScheduledNotification& n : all) list.push_back(toJson(n));
  if (const std::string inTheWay = notARegularFile(file_); !inTheWay.empty()) setAside(inTheWay);
  const std::string problem = writeFileReplacing(file_, json{{"pending", list}}.dump(1) + "\n");
  if (problem.empty()) {
    saveWarning_.clear();
    return;
  }
  saveWarning_.warn(problem, "notifications: could not save " + file_.string() + ": it " + problem);
}

bool DesktopNotifications::showOnDesktop(const ScheduledNotification& notification) {
#ifdef __EMSCRIPTEN__
  // A browser shows notifications only after a permission prompt; a due reminder is dropped.
  (void)notification;
  return false;
#else
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  dbus_error_free(&error);
  if (!bus) return false;
  // By default libdbus ends the whole process when a bus connection is lost.
  dbus_connection_set_exit_on_disconnect(bus, false);
  const bool shown = notifyOnBus(bus, notification);
  // A private connection belongs to this call alone and must be closed before its last reference
  // is released.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return shown;
#endif
}

}  // namespace engine
