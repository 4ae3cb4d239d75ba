/*
 * Reads the effects switch only on being enabled, so a later change reaches the source at the next
 * enabling.
 */
#include "front_end/SfxEnable.h"

#include "game_flow/GameKeys.h"

void SfxEnable::reflect(engine::TypeBuilder<SfxEnable>& t) { t.field("audioSource", &SfxEnable::audioSource); }

void SfxEnable::onEnable() {
  if (audioSource) audioSource->volume = GameKeys::get(GameKeys::SfxVolume) == 1 ? 1.0f : 0.0f;
}

GF_REGISTER_COMPONENT(SfxEnable, "SfxEnable");
