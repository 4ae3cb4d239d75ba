#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace Rotwalk {

/// A noise source: a short-lived awareness sphere zombies hear, which then stays behind as a
/// small destination marker for the zombies that come to look.
class AudioTarget : public engine::Component {
 public:
  bool enableAtStart = false;
  engine::AssetRef<engine::AudioClip> clipToPlay;
  float AudioRange = 5.0f;

  void start() override;
  /// Makes one noise now.
  void EnableAudioTarget();

  static void reflect(engine::TypeBuilder<AudioTarget>& t);

 private:
  engine::Routine delayedStart();
  engine::Routine shrink(engine::Ref<engine::GameObject> noise);
};

}  // namespace Rotwalk
