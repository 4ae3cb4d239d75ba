#pragma once
#include <optional>
#include <string>

namespace Skirmark {

/// What a soldier is doing; each state has an enter and a tick in BaseScript.
enum class SoldierState {
  Idle,
  Advance,
  Engage,
  SeekCover,
  InCover,
  Dodge,
  Stagger,
  Dead,
  Patrol,
  Investigate,
  Search,
  Retreat,
  Count
};

/// How a soldier's type fights: riflemen hold a line, gunners and heavies keep firing at where
/// their enemy ducked (heavies longer), scouts come round the side.
enum class SoldierRole { Rifleman, Gunner, Scout, Heavy };

/// The role named in content ("rifleman", "gunner", "scout", "heavy"); nothing for other names.
std::optional<SoldierRole> roleNamed(const std::string& name);

/// The state's name for the log.
const char* stateName(SoldierState state);

}  // namespace Skirmark
