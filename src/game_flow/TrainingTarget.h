#pragma once
#include "platform/core/Component.h"

/// Turns a soldier template into a marching target of the training ground: its fighting AI
/// and gun stay off, so it only walks where the wave kit sends it and takes hits as usual.
class TrainingTarget : public engine::Component {
 public:
  /// Walking speed of the target's navigation agent, metres per second.
  float marchSpeed = 2.6f;
  /// Seconds a hit that staggers it holds the target before it marches on.
  float flinchSeconds = 0.6f;

  static void reflect(engine::TypeBuilder<TrainingTarget>& t);
  void awake() override;
  void update() override;

 private:
  float stoppedFor_ = 0.0f;
};
