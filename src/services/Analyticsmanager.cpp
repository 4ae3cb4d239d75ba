/*
 * Turns game happenings into named analytics events and hands them to the event log. The event
 * methods build a name and a debug line, and all of them end in `send`, which checks the player's
 * switch before anything is written. `awake` claims the single instance that `SendModeEvent` later
 * relies on. The switch lives in the preferences, not in the object, so it can be read and set
 * without an instance.
 */
#include "services/Analyticsmanager.h"

#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/Prefs.h"
#include "platform/core/Log.h"
#include "services/AnalyticsEventLog.h"
#include "services/ProgramLifetime.h"

engine::Ref<Analyticsmanager> Analyticsmanager::instance;

namespace {
constexpr const char* kSwitchKey = "Analytics";
}

void Analyticsmanager::reflect(engine::TypeBuilder<Analyticsmanager>& t) {
  t.field("showDebugs", &Analyticsmanager::showDebugs)
      .message("ExitUtm", &Analyticsmanager::ExitUtm)
      .message("SettingUtm", &Analyticsmanager::SettingUtm)
      .message("UtmTracking", &Analyticsmanager::UtmTracking);
}

// The service's own record of a run, as an analytics service keeps one; not a game event.
void Analyticsmanager::awake() {
  // A duplicate fails the claim and is destroyed, so it sends no second session start.
  if (ProgramLifetime::claim(instance, this)) send("session_start", "session_start", "<color=green> Analytic Session </color>");
}

void Analyticsmanager::LevelStartEvent(const std::string& modename, int levelNumber) {
  const std::string level = modename + std::to_string(levelNumber);
  send("level_start", level, "<color=green> Analytic Start </color>" + level);
}

void Analyticsmanager::LevelCompleteEvent(const std::string& modename, int levelNumber) {
  const std::string level = modename + std::to_string(levelNumber);
  send("level_complete", level, "<color=green> Analytic Complete </color>" + level);
}

void Analyticsmanager::LevelFailedEvent(const std::string& modename, int levelNumber) {
  const std::string level = modename + std::to_string(levelNumber);
  // A failed level has no kind of its own: it goes out as a custom event, and the "F" sets it
  // apart by name. Mode name "CNML" and level 3 give "FCNML3".
  send("custom", "F" + level, "<color=green> Analytic Failed </color>" + level);
}

void Analyticsmanager::CustomEvent(const std::string& combination) {
  send("custom", combination, "<color=green> Analytic </color>" + combination);
}

void Analyticsmanager::GunsTrackingGame(int index) {
  send("custom", "GW" + std::to_string(index), "<color=green> Analytics Game Weapon </color> " + std::to_string(index));
}

void Analyticsmanager::GunsTrackingMenu(int index) {
  custom("MW" + std::to_string(index), "<color=green> Analytics Menu Weapon </color>" + std::to_string(index));
}

void Analyticsmanager::ExitUtm(int index) {
  custom("Exit" + std::to_string(index), "<color=green>Exit UTM Exit </color>" + std::to_string(index));
}

void Analyticsmanager::SettingUtm(int index) {
  custom("Setting" + std::to_string(index), "<color=green>Setting UTM Setting </color>" + std::to_string(index));
}

void Analyticsmanager::UtmTracking(const std::string& location) {
  custom(location, "<color=green> InGame UTM </color>" + location);
}

void Analyticsmanager::ModeNameEvent(const std::string& modeName) {
  custom(modeName, "<color=green> Mode Analytic </color>" + modeName);
}

void Analyticsmanager::SendModeEvent() {
  // Being static, this can be called before the controller exists; the event is then dropped, not
  // queued.
  if (!instance) return;
  const std::string mode = GameKeys::get(GameKeys::Mode);
  const std::string map = GameKeys::get(GameKeys::Map);
  std::string event;
  // In the campaign only these two maps have an event, named after the map itself. Another
  // campaign map matches no later branch either, so `event` stays empty and nothing is sent.
  if (mode == PlayModes::Campaign && (map == "NukeArea" || map == "OctaneGhost")) event = map;
  else if (mode == PlayModes::Zombie) event = "Zombie_Mode";
  else if (mode == PlayModes::Sniper) event = "Sniper_Mode";
  else if (mode == PlayModes::MultiPlayer) event = "MultiPlayer";
  if (!event.empty()) instance->ModeNameEvent(event);
}

bool Analyticsmanager::switchedOn() { return engine::Prefs::getInt(kSwitchKey, 1) != 0; }
void Analyticsmanager::setSwitchedOn(bool on) { engine::Prefs::setInt(kSwitchKey, on ? 1 : 0); }

void Analyticsmanager::send(const char* kind, const std::string& name, const std::string& debugLine) const {
  // Read afresh for each event, so a change of the switch counts from the next one. Switched off,
  // the debug line is not logged either.
  if (!switchedOn()) return;
  const engine::ServicesConfig& c = engine::Engine::current().module<engine::ServicesModule>().config();
  // The size and file limits come from the services configuration, not from the defaults in
  // `Limits`. `saveWarning_` is mutable because this const method passes it on to be changed, and
  // it lasts between events so that a repeated failure is not logged each time.
  AnalyticsEventLog::append(engine::Application::dataDir(), kind, name, {c.eventLogMaxBytes, c.eventLogKeepFiles},
                            &saveWarning_);
  if (showDebugs) engine::Log::info(debugLine);
}

GF_REGISTER_COMPONENT(Analyticsmanager, "Analyticsmanager");
