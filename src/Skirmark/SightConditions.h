#pragma once
#include "platform/core/Component.h"

namespace Skirmark {

/// The light of the level a soldier looks through: at night it sees less far and needs longer
/// to make out a shape. One per level (the level template carries it); without one, daylight.
class SightConditions : public engine::Component {
 public:
  /// 1 is daylight; sight range scales with it and reaction time divides by it.
  float light = 1.0f;

  /// The light of the level being played, 1 without a SightConditions.
  static float current();

  static void reflect(engine::TypeBuilder<SightConditions>& t);
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Skirmark
