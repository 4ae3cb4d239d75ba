#include "services/Analyticsmanager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "services/AnalyticsEventLog.h"
#include "services/ProgramLifetime.h"

engine::Ref<Analyticsmanager> Analyticsmanager::instance;

void Analyticsmanager::reflect(engine::TypeBuilder<Analyticsmanager>& t) {
  t.field("showDebugs", &Analyticsmanager::showDebugs);
}

void Analyticsmanager::awake() { ProgramLifetime::claim(instance, this); }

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
  send("custom", "F" + level, "<color=green> Analytic Failed </color>" + level);
}

void Analyticsmanager::CustomEvent(const std::string& combination) {
  send("custom", combination, "<color=green> Analytic </color>" + combination);
}

void Analyticsmanager::GunsTrackingGame(int index) {
  send("custom", "GW" + std::to_string(index), "<color=green> Analytics Game Weapon </color> " + std::to_string(index));
}

void Analyticsmanager::send(const char* kind, const std::string& name, const std::string& debugLine) const {
  AnalyticsEventLog::append(engine::Application::dataDir(), kind, name);
  if (showDebugs) engine::Log::info(debugLine);
}

GF_REGISTER_COMPONENT(Analyticsmanager, "Analyticsmanager");
