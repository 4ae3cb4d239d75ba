#pragma once

/// The autoplay's hand on the bolt rifle's zoom slider, moved as a touch player would.
namespace AutoplayScope {

/// Scopes the active bolt rifle in (slider at `kZoomedField`) or out (slider at 65); nothing
/// when the rifle is not out.
void zoom(bool in);

}  // namespace AutoplayScope
