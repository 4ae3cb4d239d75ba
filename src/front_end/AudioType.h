/*
 * Gives each pooled sound a fixed number and registers its text name for reflection; a new
 * enumerator needs an entry in both lists.
 */
#pragma once
#include "platform/core/Reflection.h"

/// The pooled one-shot sounds of a level scene, played through SoundController::PlayFromPool.
enum class AudioType {
  // The numbers are written out, so reordering these lines changes no value.
  Grenade = 0,
  HeadShot = 1,
  BodyShot = 2,
  LevelCompleteAudio = 3,
  LevelFailAudio = 4,
  GameStartAudio = 5,
  BossComing = 6,
  Realod = 7,
  TdmVoice = 8,
};

GF_ENUM_NAMES(AudioType, {AudioType::Grenade, "Grenade"}, {AudioType::HeadShot, "HeadShot"},
              {AudioType::BodyShot, "BodyShot"}, {AudioType::LevelCompleteAudio, "LevelCompleteAudio"},
              {AudioType::LevelFailAudio, "LevelFailAudio"}, {AudioType::GameStartAudio, "GameStartAudio"},
              {AudioType::BossComing, "BossComing"}, {AudioType::Realod, "Realod"},
              {AudioType::TdmVoice, "TdmVoice"});
