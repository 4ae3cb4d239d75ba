#pragma once
#include "platform/core/Component.h"

/// Counts the starts ("Gameon") and, from the configured start on (the fourth), asks for a
/// rating. On the desktop the review flow is the game's own dialog (`prompt`). One dialog at a
/// time: the request waits until the menu shows its first panel with nothing over it.
class InAppReviewManager : public engine::Component {
 public:
  /// The dialog template (templates/services/review_prompt.json).
  engine::Ref<engine::GameObject> prompt;

  static void reflect(engine::TypeBuilder<InAppReviewManager>& t);
  void start() override;
  void update() override;
  /// Shows the dialog once the menu has nothing else up; at most once per run.
  void RequestReview();

 private:
  static bool menuIsFree();
  engine::Ref<engine::GameObject> shown_;
  bool pending_ = false;
};
