#pragma once

/// The autoplay's hand on the bolt rifle's zoom slider, moved as a touch player would.
namespace AutoplayScope {

/// The view angle in degrees the autoplay zooms the scope to.
inline constexpr float kZoomedField = 22.0f;

/// Scopes the active bolt rifle in (slider at `kZoomedField`) or out (slider at 65); nothing
/// when the rifle is not out.
void zoom(bool in);

}  // namespace AutoplayScope
