/*
 * Draws by rejection: a uniform index is redrawn until it hits an unmarked entry.
 */
#include "Quorvane/Tidecall/GuaranteedDraw.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace Quorvane::Tidecall {

int drawUnchosen(std::vector<bool>& wasChosen) {
  const int size = static_cast<int>(wasChosen.size());
  // An unmarked entry must exist or the draw would never end; an empty list falls through to -1.
  while (std::find(wasChosen.begin(), wasChosen.end(), false) != wasChosen.end()) {
    const int index = engine::Random::range(0, size);
    if (!wasChosen[static_cast<size_t>(index)]) {
      wasChosen[static_cast<size_t>(index)] = true;
      return index;
    }
  }
  return -1;
}

}  // namespace Quorvane::Tidecall
