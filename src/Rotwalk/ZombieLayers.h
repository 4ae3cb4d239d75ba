#pragma once

namespace engine {
class GameObject;
}

namespace Rotwalk {

/// The named physics layers (-1 when the project has none of that name) of the zombie senses (see content/project.json and its collision
/// pairs: the sensor meets only noises and the player, waypoints meet only zombie bodies).
namespace ZombieLayers {
int destination();
int awarenessTrigger();
int food();
int sensor();
/// Puts `object` on `layer`; a layer the project lacks (-1) leaves it where it is.
void put(engine::GameObject* object, int layer);
}  // namespace ZombieLayers

}  // namespace Rotwalk
