/*
 * Works on a list of soldiers owned by the caller and keeps no state between calls. Spawning
 * appends clones in order, activation wakes them from the front of the list, and removal closes
 * the gap. The helpers that walk the list skip null entries, so a reference that has become empty
 * does no harm.
 */
#include "game_flow/EnemyRoster.h"

#include <algorithm>
#include <string>

#include "Skirmark/HealthScript.h"
#include "Skirmark/OffScreenIndicator.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/render/Outline.h"

namespace EnemyRoster {

void spawn(const Soldiers& templates, size_t count, const std::vector<engine::Ref<engine::Transform>>& positions,
           Soldiers& alive, std::string_view table, const std::function<void(engine::GameObject&)>& prepare) {
  // A count of zero passes silently even without templates, since there is nothing to spawn.
  if (count > 0 && templates.empty()) {
    engine::Log::info(std::string(table) + ": no soldier templates; nobody spawns");
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    engine::Transform* at = i < positions.size() ? positions[i].get() : nullptr;
    // Points pair with soldiers by index, and the first missing one ends the whole spawn: five
    // soldiers with three points give three clones and one warning.
    if (!at) {
      engine::Log::warning(std::string(table) + ": no spawn point " + std::to_string(i) + " for " +
                           std::to_string(count) + " soldiers; the rest do not spawn");
      return;
    }
    const auto& pick = templates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(templates.size())))];
    // An empty template slot costs that soldier its turn, so the list can end up shorter than
    // count and its indexes need not match the spawn points.
    if (!pick) continue;
    engine::GameObject* soldier = engine::instantiate(pick.get(), at->position(), at->rotation());
    if (!soldier) continue;
    if (prepare) prepare(*soldier);
    alive.emplace_back(soldier);
  }
}

void activate(Soldiers& alive, size_t count, bool clearDrops) {
  const size_t n = std::min(count, alive.size());
  for (size_t i = 0; i < n; ++i) activateOne(alive[i].get(), clearDrops);
}

void activateOne(engine::GameObject* soldier, bool clearDrops) {
  if (!soldier) return;
  soldier->setActive(true);
  if (!clearDrops) return;
  if (auto* health = soldier->getComponent<Skirmark::HealthScript>()) {
    health->isWeapons = false;
    health->isHealth = false;
    health->isGrenade = false;
  }
}

void setIndicators(const Soldiers& alive, bool on) {
  for (const auto& soldier : alive) {
    if (!soldier) continue;
    for (auto* indicator : soldier->getComponentsInChildren<Skirmark::OffScreenIndicator>(true))
      indicator->setEnabled(on);
  }
}

void clearOutlines(const Soldiers& alive) {
  for (const auto& soldier : alive) {
    if (!soldier) continue;
    for (auto* outline : soldier->getComponentsInChildren<engine::Outline>(true)) outline->setEnabled(false);
  }
}

bool remove(Soldiers& alive, const engine::GameObject* soldier) {
  // Matches by object identity and erases one entry; the rest keep their spawn order, which
  // activate relies on when it takes the first ones.
  auto it = std::find_if(alive.begin(), alive.end(), [&](const auto& s) { return s.get() == soldier; });
  if (it == alive.end()) return false;
  alive.erase(it);
  return true;
}

}  // namespace EnemyRoster
