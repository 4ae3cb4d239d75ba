#pragma once
// The arithmetic of the built-in player: which way to push the sticks so that the body walks
// towards a point and the view turns onto a target, without overshooting.
#include <vector>

#include "platform/core/Math.h"

namespace autoplay::SteeringMath {

/// Yaw in degrees of a direction, measured from +z towards +x (as the look turns), in (-180, 180].
float yawOf(const engine::Vec3& direction);
/// Pitch in degrees of a direction; positive looks up.
float pitchOf(const engine::Vec3& direction);

/// Where a look that eases by `fraction` of the way each frame is heading, from its angle now
/// and last frame (degrees): last + change / fraction. The look's smoothing hides how far the
/// pushes so far will carry it; steering on this instead of the shown angle keeps it from
/// swinging past.
float settledAngle(float now, float last, float fraction);

/// "Horizontal" and "Vertical" that walk along `towards` when the body faces `yawDegrees`,
/// in the frame the player controller builds from its camera's yaw; zero for a zero direction.
engine::Vec2 moveAxes(float yawDegrees, const engine::Vec3& towards);

/// The look axis of one frame that closes `errorDegrees` by `gain` of the way at `sensitivity`
/// degrees per axis unit, clamped to the axis range. Read from the settled angle, a gain of a
/// quarter settles without ringing even when the push lands a frame late.
float lookAxis(float errorDegrees, float sensitivity, float gain);

/// The angle in degrees within which the view counts as on a target of `radius` at `distance`,
/// never below `floorDegrees`.
float onTargetCone(float radius, float distance, float floorDegrees);

/// The corner to head for on a path from `position`, on the ground plane: the end of the leg the
/// walker is nearest to, skipping corners within `reach`; `position` for an empty path.
engine::Vec3 nextCorner(const std::vector<engine::Vec3>& corners, const engine::Vec3& position, float reach);

}  // namespace autoplay::SteeringMath
