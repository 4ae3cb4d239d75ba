#pragma once
// The look and HUD settings of the menu's settings panel, as the level reads them. Stored
// values are outside input: each is kept inside the range its slider offers.

namespace ViewSettings {

inline constexpr float kMinLookSensitivity = 0.5f, kMaxLookSensitivity = 10.0f;
inline constexpr float kMinScopedSensitivity = 0.2f, kMaxScopedSensitivity = 2.0f;
inline constexpr float kMinFieldOfView = 50.0f, kMaxFieldOfView = 90.0f;
inline constexpr float kMinHudScale = 0.8f, kMaxHudScale = 1.2f;

/// Multiplies the sensitivity while aiming or scoped.
float scopedSensitivity();
/// The hip field of view in degrees.
float fieldOfView();
/// The stored field of view once the player has chosen one, else the weapon's own.
float hipFieldOfView(float sceneValue);
/// -1 when the player inverted the vertical look, else 1.
float verticalLookSign();
/// The HUD's size relative to its reference layout.
float hudScale();

/// `value` inside [lo, hi]; `fallback` when it is not a number.
float clamped(float value, float lo, float hi, float fallback);

}  // namespace ViewSettings
