/*
 * Keeps the team deathmatch's scores in rows that outlast the soldiers: inPlay_ ties a living bot
 * to a row index, and vacant_ holds the fallen bots' rows by side. Joined() takes a vacant row
 * before adding one, Fell() scores both parties and then frees the victim's row, and update()
 * redraws the table while it is shown. Row 0 is the player's and is made in awake(), which has to
 * run before the player's kills or deaths are reported.
 */
#include "game_flow/TdmScoreboard.h"

#include <algorithm>

#include "game_flow/SceneInstance.h"
#include "platform/core/Objects.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace {
engine::Ref<TdmScoreboard> cache;
constexpr int kPlayerRow = 0;
}  // namespace

TdmScoreboard* TdmScoreboard::Instance() { return SceneInstance::cached(cache); }

void TdmScoreboard::reflect(engine::TypeBuilder<TdmScoreboard>& t) {
  t.requiredField("board", &TdmScoreboard::board)
      .requiredField("names", &TdmScoreboard::names)
      .requiredField("kills", &TdmScoreboard::kills)
      .requiredField("deaths", &TdmScoreboard::deaths)
      .message("ToggleScores", &TdmScoreboard::ToggleScores);
}

void TdmScoreboard::awake() {
  rows_ = {{"YOU", true, 0, 0}};
  if (board) board->setActive(false);
}

int TdmScoreboard::rowOf(const engine::GameObject* soldier) const {
  // The null test matters: a destroyed bot's reference also reads null and would otherwise match a
  // null killer.
  for (const auto& [who, row] : inPlay_)
    if (who.get() == soldier && soldier) return row;
  return -1;
}

void TdmScoreboard::Joined(engine::GameObject& soldier, bool ally) {
  std::vector<int>& free = vacant_[ally ? 1 : 0];
  int row = -1;
  if (!free.empty()) {
    // The longest vacant row goes first, and its name, kills and deaths carry on with the new bot.
    row = free.front();
    free.erase(free.begin());
  } else {
    row = static_cast<int>(rows_.size());
    rows_.push_back({(ally ? "ALLY " : "ENEMY ") + std::to_string(++counted_[ally ? 1 : 0]), ally, 0, 0});
  }
  std::erase_if(inPlay_, [](const auto& entry) { return !entry.first; });
  inPlay_.emplace_back(engine::Ref<engine::GameObject>(&soldier), row);
}

void TdmScoreboard::credit(engine::GameObject* killer, bool byPlayer) {
  const int row = byPlayer ? kPlayerRow : rowOf(killer);
  if (row >= 0) rows_[static_cast<size_t>(row)].kills += 1;
}

void TdmScoreboard::Fell(engine::GameObject& victim, engine::GameObject* killer, bool byPlayer) {
  // The kill is credited before the victim is looked up, so it counts even when the victim has no
  // row.
  credit(killer, byPlayer);
  const int row = rowOf(&victim);
  if (row < 0) return;
  Row& r = rows_[static_cast<size_t>(row)];
  r.deaths += 1;
  vacant_[r.ally ? 1 : 0].push_back(row);
  std::erase_if(inPlay_, [&](const auto& entry) { return entry.first.get() == &victim; });
}

void TdmScoreboard::PlayerFell(engine::GameObject* killer) {
  credit(killer, false);
  rows_[kPlayerRow].deaths += 1;
}

void TdmScoreboard::ToggleScores() { toggled_ = !toggled_; }

void TdmScoreboard::ShowForTheEnd() { ended_ = true; }

void TdmScoreboard::update() {
  const bool shown = ended_ || toggled_ || engine::Input::getKey("Tab");
  if (board && board->activeSelf() != shown) board->setActive(shown);
  if (shown) refresh();
}

// The player's side first, each side by kills.
void TdmScoreboard::refresh() {
  // Pointers are sorted, not rows_ itself, because inPlay_ and vacant_ hold indexes into it. The
  // stable sort keeps equal rows from swapping places between frames.
  std::vector<const Row*> order;
  for (const Row& r : rows_) order.push_back(&r);
  std::stable_sort(order.begin(), order.end(), [](const Row* a, const Row* b) {
    if (a->ally != b->ally) return a->ally;
    return a->kills > b->kills;
  });
  std::string n, k, d;
  for (const Row* r : order) {
    n += r->name + "\n";
    k += std::to_string(r->kills) + "\n";
    d += std::to_string(r->deaths) + "\n";
  }
  UiText::show(names, n);
  UiText::show(kills, k);
  UiText::show(deaths, d);
}

GF_REGISTER_COMPONENT(TdmScoreboard, "TdmScoreboard");
