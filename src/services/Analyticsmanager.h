#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RepeatedWarning.h"

/// The single sender of analytics events; it lives for the whole program run.
class Analyticsmanager : public engine::Component {
 public:
  /// The single live sender (null until the start-up scene has created it).
  static engine::Ref<Analyticsmanager> instance;

  /// Also write every event to the log.
  bool showDebugs = false;

  /// Standard level-start event named modename + levelNumber ("CNML3").
  void LevelStartEvent(const std::string& modename, int levelNumber);
  /// Standard level-complete event named modename + levelNumber.
  void LevelCompleteEvent(const std::string& modename, int levelNumber);
  /// Custom event named "F" + modename + levelNumber.
  void LevelFailedEvent(const std::string& modename, int levelNumber);
  /// Custom event named `combination` ("MultiPlayerStart").
  void CustomEvent(const std::string& combination);
  /// Custom event "GW" + index: the weapon the player takes into a level.
  void GunsTrackingGame(int index);
  /// Custom event "MW" + index: a weapon selected or equipped in the menu.
  void GunsTrackingMenu(int index);
  /// Custom event "Exit" + index: a promotion of the exit panel.
  void ExitUtm(int index);
  /// Custom event "Setting" + index: a promotion of the settings panel.
  void SettingUtm(int index);
  /// Custom event named `location`: an in-game promotion.
  void UtmTracking(const std::string& location);
  /// Custom event named `modeName` ("Zombie_Mode").
  void ModeNameEvent(const std::string& modeName);
  /// The menu's mode event for the stored "Mode" and "Map"; nothing for a mode without one.
  static void SendModeEvent();

  /// The player's switch in the settings ("Analytics", 1 when missing): off sends nothing.
  static bool switchedOn();
  static void setSwitchedOn(bool on);

  static void reflect(engine::TypeBuilder<Analyticsmanager>& t);
  void awake() override;

 private:
  void send(const char* kind, const std::string& name, const std::string& debugLine) const;
  void custom(const std::string& name, const std::string& debugLine) const { send("custom", name, debugLine); }
  mutable engine::RepeatedWarning saveWarning_;
};
