#pragma once
#include "platform/core/Component.h"

/// An impact mark (bullet hole, blood, scorch) on the MeshRenderer of its object: it shows
/// for `holdSeconds`, then fades out over `fadeSeconds` and stops drawing. The scene's
/// DecalBudget retires the oldest marks early, so a long fight keeps a bounded number.
class ImpactDecal : public engine::Component {
 public:
  float holdSeconds = 8.0f;
  float fadeSeconds = 2.0f;
  /// For blasts, which go off wherever the grenade or barrel was: the mark drops onto the
  /// static surface below, turned to it, and shows nothing when there is none within reach.
  bool settleOnGround = false;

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
  static constexpr float kSettleReach = 2.5f;  // metres below the blast
  static constexpr float kSettleLift = 0.02f;  // off the surface, against depth fighting

  void applyOpacity();
  void settle();

  float age_ = 0.0f;
  float fadeStart_ = 0.0f;
  float fadeLength_ = 0.0f;
};
