#pragma once

namespace engine {

/// How camera-facing quads give way as the eye comes close.
namespace BillboardFade {

/// Opacity factor, 0 to 1, of a quad `size` metres across whose centre is `distance` from the
/// eye: 1 beyond a margin that grows with the size, 0 when the eye is almost inside it.
float nearCamera(float distance, float size);

}  // namespace BillboardFade
}  // namespace engine
