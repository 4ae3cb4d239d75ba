#pragma once
#include <vector>

#include "game_flow/GameKeys.h"
#include "game_flow/UiText.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {
class Slider;
}

/// The menu's settings panel: music, sound effects and auto-shoot as 0/1 switches (absent means
/// on), and our look and HUD settings (sensitivity, scoped sensitivity, field of view, invert
/// look, HUD scale) under keys of their own. The level reads every one of them at its start.
class Setting : public engine::Component {
 public:
  /// The interface click the shop plays on equip.
  static constexpr int kEquipClick = 2;

  static engine::Ref<Setting> localInstance;
  /// The scene's settings panel, looked up on every read.
  static Setting* Instance();

  engine::Ref<engine::GameObject> soundOn;
  engine::Ref<engine::GameObject> soundOff;
  engine::Ref<engine::GameObject> musicOn;
  engine::Ref<engine::GameObject> musicOff;
  engine::Ref<engine::GameObject> autoShootOn;
  engine::Ref<engine::GameObject> autoShootOff;
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> sfxSource;
  std::vector<engine::AssetRef<engine::AudioClip>> uiClips;

  engine::Ref<engine::Slider> lookSensitivity;
  engine::Ref<engine::Slider> scopedSensitivity;
  engine::Ref<engine::Slider> fieldOfView;
  engine::Ref<engine::Slider> hudScale;
  /// Read-outs beside the sliders.
  UiTextRef lookSensitivityText;
  UiTextRef scopedSensitivityText;
  UiTextRef fieldOfViewText;
  UiTextRef hudScaleText;
  engine::Ref<engine::GameObject> invertLookOn;
  engine::Ref<engine::GameObject> invertLookOff;
  /// The move stick: floating (the default) or fixed, as "FixedStick".
  engine::Ref<engine::GameObject> stickFloating;
  engine::Ref<engine::GameObject> stickFixed;

  void MusicVoluneOn();
  void MusicVoluneOff();
  void SfxVolumeOn();
  void SfxVolumeOff();
  void AutoShootOn();
  void AutoShootOff();
  /// Plays interface click `r` once on the effects source.
  void ClickAudio(int r);

  void InvertLookOn();
  void InvertLookOff();
  void StickFloating();
  void StickFixed();
  /// The sliders' changes: each stores its value at once.
  void LookSensitivityChanged(float value);
  void ScopedSensitivityChanged(float value);
  void FieldOfViewChanged(float value);
  void HudScaleChanged(float value);

  static void reflect(engine::TypeBuilder<Setting>& t);
  void start() override;

 private:
  void applySwitch(const GameKeys::IntKey& key, void (Setting::*on)(), void (Setting::*off)());
  void showSliders();
};
