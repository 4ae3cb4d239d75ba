#pragma once
#include "game_flow/UiText.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

/// One level button of a menu grid: shows its number and its locked, selected or normal look,
/// and starts its level through the menu when clicked, unless it is locked.
class LvlBtn : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class Level { Octane = 0, Nuke = 1, City = 2, Sniper = 3, Zombie = 4 };

  /// 1-based; the menu's grid computation overwrites it.
  int lvlNumber = 1;
  UiTextRef lvlText;
  engine::Ref<engine::GameObject> lockedObject;
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<engine::GameObject> normalObject;
  bool isLcoked = false;
  bool isSelected = false;
  Level level = Level::Nuke;

  /// Applies the label and the look of the current state.
  void showState();

  static void reflect(engine::TypeBuilder<LvlBtn>& t);
  void onEnable() override { showState(); }
  void onPointerClick(const engine::PointerEvent& event) override;
  /// The click itself, for the keyboard and the pad.
  void press();
};

GF_ENUM_NAMES(LvlBtn::Level, {LvlBtn::Level::Octane, "Octane"}, {LvlBtn::Level::Nuke, "Nuke"},
              {LvlBtn::Level::City, "City"}, {LvlBtn::Level::Sniper, "Sniper"}, {LvlBtn::Level::Zombie, "Zombie"});
