/*
 * Reads the view settings from the preference store and applies the slider limits here, because
 * the keys for these floats carry no range of their own: a stored field of view of 200 reads as
 * 90.
 */
#include "front_end/ViewSettings.h"

#include <algorithm>
#include <cmath>

#include "game_flow/GameKeys.h"

namespace ViewSettings {

float clamped(float value, float lo, float hi, float fallback) {
  return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

namespace {
float stored(const GameKeys::FloatKey& key, float lo, float hi) {
  return clamped(GameKeys::get(key), lo, hi, key.absent);
}
}  // namespace

float scopedSensitivity() { return stored(GameKeys::ScopedSens, kMinScopedSensitivity, kMaxScopedSensitivity); }
float fieldOfView() { return stored(GameKeys::FieldOfView, kMinFieldOfView, kMaxFieldOfView); }
float hipFieldOfView(float sceneValue) {
  // Tests presence, not value: a stored 65 replaces the weapon's own angle although 65 is also the
  // default.
  return GameKeys::has(GameKeys::FieldOfView.name) ? fieldOfView() : sceneValue;
}
float verticalLookSign() { return GameKeys::get(GameKeys::InvertLook) == 1 ? -1.0f : 1.0f; }
float hudScale() { return stored(GameKeys::HudScale, kMinHudScale, kMaxHudScale); }

}  // namespace ViewSettings
