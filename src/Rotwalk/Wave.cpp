/*
 * Checks a wave's count and templates, returning the first problem found as text.
 */
#include "Rotwalk/Wave.h"

namespace Rotwalk {

std::string Wave::contentProblem() const {
  if (NoOfZombies > 0 && _ZombieTypes.empty())
    return "wave of " + std::to_string(NoOfZombies) + " zombies lists no zombie types in '_ZombieTypes'";
  // The reported index counts from 0.
  for (size_t i = 0; i < _ZombieTypes.size(); ++i)
    if (!_ZombieTypes[i]) return "zombie type " + std::to_string(i) + " of the wave is unset";
  return {};
}

}  // namespace Rotwalk
