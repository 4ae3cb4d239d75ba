#pragma once
#include "platform/core/Component.h"

/// Counts the starts ("Gameon") and, from the configured start on (the fourth), asks for a
/// rating. On the desktop the review flow is the game's own dialog (`prompt`).
class InAppReviewManager : public engine::Component {
 public:
  /// The dialog template (templates/services/review_prompt.json).
  engine::Ref<engine::GameObject> prompt;

  static void reflect(engine::TypeBuilder<InAppReviewManager>& t);
  void start() override;
  void RequestReview();

 private:
  engine::Ref<engine::GameObject> shown_;
};
