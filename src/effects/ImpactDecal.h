#pragma once
#include "platform/core/Component.h"

/// An impact mark (bullet hole, blood, scorch) on the MeshRenderer of its object: it shows
/// for `holdSeconds`, then fades out over `fadeSeconds` and stops drawing. The scene's
/// DecalBudget retires the oldest marks early, so a long fight keeps a bounded number.
class ImpactDecal : public engine::Component {
 public:
  float holdSeconds = 8.0f;
  float fadeSeconds = 2.0f;

  static void reflect(engine::TypeBuilder<ImpactDecal>& t);
  void start() override;
  void update() override;

  /// Starts a short fade now (the budget is full).
  void retire();
  /// 1 while the mark shows fully, falling to 0 as it fades.
  float opacity() const;
  bool faded() const { return opacity() <= 0.0f; }

 private:
  static constexpr float kRetireSeconds = 0.3f;

  void applyOpacity();

  float age_ = 0.0f;
  float fadeStart_ = 0.0f;
  float fadeLength_ = 0.0f;
};
