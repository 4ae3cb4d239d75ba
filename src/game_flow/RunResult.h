#pragma once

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
};
