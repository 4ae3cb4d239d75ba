#pragma once
#include <string>

/// How a level run ended and what its end paid. Settled once, at the moment the run ends; the
/// end panels only show it.
struct RunResult {
  enum class Ending { None, Victory, Defeat };
  Ending ending = Ending::None;
  /// Coins the run put on "Cash": the end's credits, and the double reward once paid.
  int credited = 0;
  /// Coins a watched rewarded advertisement adds; 0 when the run offers none.
  int doubleReward = 0;
  bool doublePaid = false;

  bool ended() const { return ending != Ending::None; }
  /// The double reward can still be asked for.
  bool doubleOffered() const { return ended() && doubleReward > 0 && !doublePaid; }
  /// The end panel's double figure: what it adds, or nothing where no double is offered.
  std::string doubleText(bool online) const {
    return doublePaid || (doubleReward > 0 && online) ? std::to_string(doubleReward) : std::string();
  }
};
