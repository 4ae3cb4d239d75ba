#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

/// Mutes one effect source while the effects switch is off: its volume is 1 or 0 whenever the
/// object is enabled.
class SfxEnable : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;

  static void reflect(engine::TypeBuilder<SfxEnable>& t);
  void onEnable() override;
};
