/*
 * Keeps three running totals and writes each to its own label when it changes. The setters are
 * registered as messages and share one helper. Despite their names they add the amount instead of
 * replacing the total, so a caller passes changes: with 5 alive, an amount of -1 shows 4.
 */
#include "Quorvane/Tidecall/Demo/DisplayStats.h"

#include <string>

#include "platform/ui/Text.h"

namespace Quorvane::Tidecall::Demo {

namespace {
void addAndShow(int& total, int amount, engine::Text* text, const char* label) {
  // The total is updated before the label is checked, so counting goes on when no text is
  // assigned.
  total += amount;
  if (text) text->text = label + std::to_string(total);
}
}  // namespace

void DisplayStats::reflect(engine::TypeBuilder<DisplayStats>& t) {
  t.field("totalEnemiesText", &DisplayStats::totalEnemiesText)
      .field("deployedEnemiesText", &DisplayStats::deployedEnemiesText)
      .field("AliveEnemiesText", &DisplayStats::AliveEnemiesText)
      .field("totalEnemies", &DisplayStats::totalEnemies)
      .field("deployedEnemies", &DisplayStats::deployedEnemies)
      .field("aliveEnemies", &DisplayStats::aliveEnemies)
      .message("SetTotalEnemies", &DisplayStats::SetTotalEnemies)
      .message("SetDeployedEnemies", &DisplayStats::SetDeployedEnemies)
      .message("SetAliveEnemies", &DisplayStats::SetAliveEnemies);
}

void DisplayStats::SetTotalEnemies(int amount) { addAndShow(totalEnemies, amount, totalEnemiesText, "Total Enemies: "); }
void DisplayStats::SetDeployedEnemies(int amount) {
  addAndShow(deployedEnemies, amount, deployedEnemiesText, "Deployed Enemies: ");
}
void DisplayStats::SetAliveEnemies(int amount) { addAndShow(aliveEnemies, amount, AliveEnemiesText, "Alive Enemies: "); }

}  // namespace Quorvane::Tidecall::Demo

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Demo::DisplayStats, "Quorvane.Tidecall.Demo.DisplayStats");
