#pragma once

namespace engine {

// The rig parts gameplay asks an animator for by role.
enum class HumanBone { Hips, Chest, Head };

} // namespace engine
