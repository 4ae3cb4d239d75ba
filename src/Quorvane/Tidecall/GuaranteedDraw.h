#pragma once
#include <vector>

namespace Quorvane::Tidecall {

/// Draws uniform indices until one not yet chosen comes up, marks it and returns it;
/// -1 once every entry has been chosen. Shared by the random-guaranteed pickers.
int drawUnchosen(std::vector<bool>& wasChosen);

}  // namespace Quorvane::Tidecall
