#pragma once

namespace Skirmark {

/// What a soldier is doing; each state has an enter and a tick in BaseScript.
enum class SoldierState { Idle, Advance, Engage, SeekCover, InCover, Dodge, Stagger, Dead, Count };

/// The state's name for the log.
const char* stateName(SoldierState state);

}  // namespace Skirmark
