#pragma once
#include <string>
#include <vector>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// The team deathmatch's score table: the player and every bot with their kills and deaths.
/// A bot that falls hands its row to its replacement, so the table keeps one row per place in
/// the teams. Shown while Tab is held, toggled by the HUD's SCORES button, and with the end panels.
class TdmScoreboard : public engine::Component {
 public:
  struct Row {
    std::string name;
    bool ally = false;
    int kills = 0;
    int deaths = 0;
  };

  /// The table's card, and its three columns (one line per row).
  engine::Ref<engine::GameObject> board;
  UiTextRef names;
  UiTextRef kills;
  UiTextRef deaths;

  /// The scene's table, if the match has one.
  static TdmScoreboard* Instance();

  /// A bot arrived: it takes the row of a fallen one of its side, or a new row.
  void Joined(engine::GameObject& soldier, bool ally);
  /// `victim` (a bot) fell to `killer` (a bot, or none), or to the player.
  void Fell(engine::GameObject& victim, engine::GameObject* killer, bool byPlayer);
  /// The player fell to `killer` (a bot, or none).
  void PlayerFell(engine::GameObject* killer);
  /// The HUD button: shows or hides the table.
  void ToggleScores();
  /// Shows the table for good (the match is over).
  void ShowForTheEnd();

  const std::vector<Row>& rows() const { return rows_; }
  /// The row of a soldier in play; -1 for none.
  int rowOf(const engine::GameObject* soldier) const;

  static void reflect(engine::TypeBuilder<TdmScoreboard>& t);
  void awake() override;
  void update() override;

 private:
  void credit(engine::GameObject* killer, bool byPlayer);
  void refresh();

  std::vector<Row> rows_;
  std::vector<std::pair<engine::Ref<engine::GameObject>, int>> inPlay_;
  std::vector<int> vacant_[2];  // by side: 0 enemies, 1 allies
  int counted_[2] = {0, 0};
  bool toggled_ = false;
  bool ended_ = false;
};
