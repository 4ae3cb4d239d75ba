#pragma once
#include "platform/core/Component.h"

/// Turns a soldier template into a marching target of the training ground: its fighting AI
/// and gun stay off, so it only walks where the wave kit sends it and takes hits as usual.
class TrainingTarget : public engine::Component {
 public:
  /// Walking speed of the target's navigation agent, metres per second.
  float marchSpeed = 2.6f;

  static void reflect(engine::TypeBuilder<TrainingTarget>& t);
  void awake() override;
};
