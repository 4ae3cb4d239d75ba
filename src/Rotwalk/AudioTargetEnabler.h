#pragma once
#include <vector>

#include "Rotwalk/AudioTarget.h"
#include "Rotwalk/SimpleRotation.h"
#include "platform/core/Component.h"

namespace Rotwalk {

/// Cycles through noise sources: each call makes the next one sound and marks it.
class AudioTargetEnabler : public engine::Component {
 public:
  std::vector<engine::Ref<AudioTarget>> _targets;
  std::vector<engine::Ref<SimpleRotation>> Indicators;
  int i = 0;

  void awake() override;
  /// Moves to the next target, makes its noise and shows its indicator alone.
  void EnableTarget();

  static void reflect(engine::TypeBuilder<AudioTargetEnabler>& t);

 private:
  void showIndicatorsOff();
};

}  // namespace Rotwalk
