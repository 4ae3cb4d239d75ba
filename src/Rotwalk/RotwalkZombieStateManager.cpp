#include "Rotwalk/RotwalkZombieStateManager.h"

namespace Rotwalk {

int RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;

GF_REGISTER_COMPONENT(RotwalkZombieStateManager, "Rotwalk.RotwalkZombieStateManager");

}  // namespace Rotwalk
