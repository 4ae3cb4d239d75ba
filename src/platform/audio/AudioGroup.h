#pragma once
#include "platform/core/Reflection.h"

namespace engine {

// Which volume switch a source answers to: effects (shots, steps, voices of the world, the
// interface) or music.
enum class AudioGroup { Effects, Music };

} // namespace engine

GF_ENUM_NAMES(engine::AudioGroup, {engine::AudioGroup::Effects, "Effects"}, {engine::AudioGroup::Music, "Music"});
