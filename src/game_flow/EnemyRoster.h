#pragma once
// What both level controllers do to their lists of soldiers: spawn them from templates, wake
// batches, switch indicators and outlines, and take the dead off.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace EnemyRoster {

using Soldiers = std::vector<engine::Ref<engine::GameObject>>;

/// Clones `count` soldiers, each from a template drawn at random, at the spawn points in
/// order, and appends them to `alive`; `prepare` sees each clone before it wakes. A missing
/// spawn point or an empty template list is logged (naming `table`) and spawns nothing more.
void spawn(const Soldiers& templates, size_t count, const std::vector<engine::Ref<engine::Transform>>& positions,
           Soldiers& alive, std::string_view table, const std::function<void(engine::GameObject&)>& prepare = {});
/// Activates the first `count` entries (fewer when the list is shorter); with `clearDrops`
/// they leave nothing behind when they die.
void activate(Soldiers& alive, size_t count, bool clearDrops);
/// Activates one soldier; with `clearDrops` it leaves nothing behind when it dies.
void activateOne(engine::GameObject* soldier, bool clearDrops);
/// The off-screen indicator of every soldier on or off.
void setIndicators(const Soldiers& alive, bool on);
/// Switches off the aim outline of every soldier.
void clearOutlines(const Soldiers& alive);
/// The level record at `index`, or null without a log line: indicator and outline switches
/// run on every pause and resume.
template <class R>
const R* quietRecord(const std::vector<R>& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}
/// Takes `soldier` off the list; false when it was not on it.
bool remove(Soldiers& alive, const engine::GameObject* soldier);

}  // namespace EnemyRoster
