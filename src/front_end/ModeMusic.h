#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Reflection.h"

/// The music a level scene plays for one play mode (scenes serve several modes).
struct ModeMusic {
  std::string mode;
  engine::AssetRef<engine::AudioClip> clip;

  static void reflect(engine::RecordBuilder<ModeMusic>& r);
};
