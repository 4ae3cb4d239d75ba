/*
 * Keeps the settings panel's widgets and the stored game keys in step. `start` brings the stored
 * values onto the panel; after that each setting's handler writes its key first and then updates
 * what is shown. A switch shows one of two objects, while every slider change ends in
 * `showSliders`, which redraws all four sliders and their read-outs from the store. The music and
 * effects handlers also act on the audio at once; the others only store and show.
 */
#include "front_end/Setting.h"

#include <cmath>
#include <cstdio>

#include "front_end/ViewSettings.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/SettingLabel.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Either reference may be unset; the other object is still switched.
void showPair(const Ref<GameObject>& shown, const Ref<GameObject>& hidden) {
  if (shown) shown->setActive(true);
  if (hidden) hidden->setActive(false);
}

// Switches the whole game object, not just the source, so anything else on that object goes on and
// off with it.
void activateSource(const Ref<engine::AudioSource>& source, bool active) {
  if (source) source->gameObject()->setActive(active);
}

// `format` must take exactly one double. Text beyond 31 characters is cut off.
std::string formatted(const char* format, float value) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return text;
}

// Must not notify: the sliders' change handlers call `showSliders`, which comes back here, so a
// notification would store and redraw again from inside the redraw.
void showSlider(const Ref<engine::Slider>& slider, float value) {
  if (slider) slider->setValueWithoutNotify(value);
}

}  // namespace

Ref<Setting> Setting::localInstance;

Setting* Setting::Instance() { return SceneInstance::lookup(localInstance); }

// The strings are separate from the C++ names, so renaming a member here does not rename its
// entry. The messages take no argument, an int (`ClickAudio`) or a float (the slider changes).
void Setting::reflect(engine::TypeBuilder<Setting>& t) {
  t.field("soundOn", &Setting::soundOn)
      .field("soundOff", &Setting::soundOff)
      .field("musicOn", &Setting::musicOn)
      .field("musicOff", &Setting::musicOff)
      .field("autoShootOn", &Setting::autoShootOn)
      .field("autoShootOff", &Setting::autoShootOff)
      .field("musicSource", &Setting::musicSource)
      .field("sfxSource", &Setting::sfxSource)
      .field("uiClips", &Setting::uiClips)
      .field("lookSensitivity", &Setting::lookSensitivity)
      .field("scopedSensitivity", &Setting::scopedSensitivity)
      .field("fieldOfView", &Setting::fieldOfView)
      .field("hudScale", &Setting::hudScale)
      .field("lookSensitivityText", &Setting::lookSensitivityText)
      .field("scopedSensitivityText", &Setting::scopedSensitivityText)
      .field("fieldOfViewText", &Setting::fieldOfViewText)
      .field("hudScaleText", &Setting::hudScaleText)
      .field("invertLookOn", &Setting::invertLookOn)
      .field("invertLookOff", &Setting::invertLookOff)
      .field("stickFloating", &Setting::stickFloating)
      .field("stickFixed", &Setting::stickFixed)
      .message("MusicVoluneOn", &Setting::MusicVoluneOn)
      .message("MusicVoluneOff", &Setting::MusicVoluneOff)
      .message("SfxVolumeOn", &Setting::SfxVolumeOn)
      .message("SfxVolumeOff", &Setting::SfxVolumeOff)
      .message("AutoShootOn", &Setting::AutoShootOn)
      .message("AutoShootOff", &Setting::AutoShootOff)
      .message("ClickAudio", &Setting::ClickAudio)
      .message("InvertLookOn", &Setting::InvertLookOn)
      .message("InvertLookOff", &Setting::InvertLookOff)
      .message("StickFloating", &Setting::StickFloating)
      .message("StickFixed", &Setting::StickFixed)
      .message("LookSensitivityChanged", &Setting::LookSensitivityChanged)
      .message("ScopedSensitivityChanged", &Setting::ScopedSensitivityChanged)
      .message("FieldOfViewChanged", &Setting::FieldOfViewChanged)
      .message("HudScaleChanged", &Setting::HudScaleChanged);
}

// Runs the same handlers as the panel's buttons, so the stored state reaches the audio as well as
// the widgets.
void Setting::start() {
  applySwitch(GameKeys::MusicVolume, &Setting::MusicVoluneOn, &Setting::MusicVoluneOff);
  applySwitch(GameKeys::SfxVolume, &Setting::SfxVolumeOn, &Setting::SfxVolumeOff);
  applySwitch(GameKeys::AutoShoot, &Setting::AutoShootOn, &Setting::AutoShootOff);
  // Only a stored 1 means inverted. Any other value goes through `InvertLookOff`, which writes 0
  // back.
  if (GameKeys::get(GameKeys::InvertLook) == 1) InvertLookOn();
  else InvertLookOff();
  // Only shows the choice and leaves the key as it is; anything but 1 shows the floating stick.
  if (GameKeys::get(GameKeys::FixedStick) == 1) showPair(stickFixed, stickFloating);
  else showPair(stickFloating, stickFixed);
  showSliders();
}

// For a missing key `on` runs first and stores 1, so the read after it finds the switch on. Any
// nonzero value counts as on and is rewritten as 1 by the handler: a stored 5 becomes 1.
void Setting::applySwitch(const GameKeys::IntKey& key, void (Setting::*on)(), void (Setting::*off)()) {
  if (!GameKeys::has(key.name)) (this->*on)();
  (this->*(GameKeys::get(key) != 0 ? on : off))();
}

void Setting::MusicVoluneOn() {
  GameKeys::set(GameKeys::MusicVolume, 1);
  showPair(musicOn, musicOff);
  activateSource(musicSource, true);
}

void Setting::MusicVoluneOff() {
  GameKeys::set(GameKeys::MusicVolume, 0);
  showPair(musicOff, musicOn);
  activateSource(musicSource, false);
}

void Setting::SfxVolumeOn() {
  GameKeys::set(GameKeys::SfxVolume, 1);
  showPair(soundOn, soundOff);
  activateSource(sfxSource, true);
  // The source above is only this panel's own; the group volume reaches the rest of the effects
  // group. `SfxVolumeOff` must undo both.
  engine::AudioModule::current().setGroupVolume(engine::AudioGroup::Effects, 1.0f);
}

void Setting::SfxVolumeOff() {
  GameKeys::set(GameKeys::SfxVolume, 0);
  showPair(soundOff, soundOn);
  activateSource(sfxSource, false);
  engine::AudioModule::current().setGroupVolume(engine::AudioGroup::Effects, 0.0f);
}

void Setting::AutoShootOn() {
  GameKeys::set(GameKeys::AutoShoot, 1);
  showPair(autoShootOn, autoShootOff);
}

void Setting::AutoShootOff() {
  GameKeys::set(GameKeys::AutoShoot, 0);
  showPair(autoShootOff, autoShootOn);
}

// The index comes from the caller and is checked against the clip list, so an unknown click is
// logged and nothing plays.
void Setting::ClickAudio(int r) {
  if (r < 0 || r >= static_cast<int>(uiClips.size())) {
    engine::Log::info("Setting: no interface click " + std::to_string(r));
    return;
  }
  // `SfxVolumeOff` deactivates this object, so clicks are skipped without a log line while effects
  // are off.
  if (sfxSource && sfxSource->gameObject()->activeInHierarchy())
    sfxSource->playOneShot(uiClips[static_cast<size_t>(r)]);
}

void Setting::InvertLookOn() {
  GameKeys::set(GameKeys::InvertLook, 1);
  showPair(invertLookOn, invertLookOff);
}

void Setting::InvertLookOff() {
  GameKeys::set(GameKeys::InvertLook, 0);
  showPair(invertLookOff, invertLookOn);
}

void Setting::StickFloating() {
  GameKeys::set(GameKeys::FixedStick, 0);
  showPair(stickFloating, stickFixed);
}

void Setting::StickFixed() {
  GameKeys::set(GameKeys::FixedStick, 1);
  showPair(stickFixed, stickFloating);
}

void Setting::LookSensitivityChanged(float value) {
  GameKeys::set(GameKeys::TouchSens, ViewSettings::clamped(value, ViewSettings::kMinLookSensitivity,
                                                           ViewSettings::kMaxLookSensitivity,
                                                           GameKeys::TouchSens.initial));
  // The only slider handler that sets a second key along with its value.
  GameKeys::set(GameKeys::TouchChange, 1);
  showSliders();
}

void Setting::ScopedSensitivityChanged(float value) {
  GameKeys::set(GameKeys::ScopedSens, ViewSettings::clamped(value, ViewSettings::kMinScopedSensitivity,
                                                            ViewSettings::kMaxScopedSensitivity,
                                                            GameKeys::ScopedSens.absent));
  // Reads the stored value back, so a slider pushed past a limit shows what was kept, not what was
  // asked for.
  showSliders();
}

void Setting::FieldOfViewChanged(float value) {
  // Rounded before the limits apply, so 72.6 is stored as 73 where the limits allow it. The redraw
  // then moves the slider to that whole number.
  GameKeys::set(GameKeys::FieldOfView, ViewSettings::clamped(std::round(value), ViewSettings::kMinFieldOfView,
                                                             ViewSettings::kMaxFieldOfView,
                                                             GameKeys::FieldOfView.absent));
  showSliders();
}

void Setting::HudScaleChanged(float value) {
  GameKeys::set(GameKeys::HudScale, ViewSettings::clamped(value, ViewSettings::kMinHudScale,
                                                          ViewSettings::kMaxHudScale, GameKeys::HudScale.absent));
  showSliders();
}

// Shows values without storing any, so opening the panel does not turn a default into a saved
// choice.
void Setting::showSliders() {
  // With no stored value the slider shows the key's `initial`, not whatever reading the missing
  // key would return.
  const bool stored = GameKeys::has(GameKeys::TouchSens.name);
  const float look = ViewSettings::clamped(stored ? GameKeys::get(GameKeys::TouchSens) : GameKeys::TouchSens.initial,
                                           ViewSettings::kMinLookSensitivity, ViewSettings::kMaxLookSensitivity,
                                           GameKeys::TouchSens.initial);
  showSlider(lookSensitivity, look);
  showSlider(scopedSensitivity, ViewSettings::scopedSensitivity());
  showSlider(fieldOfView, ViewSettings::fieldOfView());
  showSlider(hudScale, ViewSettings::hudScale());
  // As the pause panel's look slider reads it.
  UiText::show(lookSensitivityText, SettingLabel::percent(look));
  UiText::show(scopedSensitivityText, formatted("%.2fx", ViewSettings::scopedSensitivity()));
  // The two escaped bytes are the degree sign in UTF-8, so 60 reads "60°".
  UiText::show(fieldOfViewText, formatted("%.0f\xc2\xb0", ViewSettings::fieldOfView()));
  // The scale is a factor shown as a percentage: 1.25 reads "125%".
  UiText::show(hudScaleText, formatted("%.0f%%", ViewSettings::hudScale() * 100.0f));
}

GF_REGISTER_COMPONENT(Setting, "Setting");
