/*
 * Keeps marks in order of enrolment, so the front is the oldest, and drops destroyed or faded ones
 * before adding or counting.
 */
#include "effects/DecalBudget.h"

#include <algorithm>

#include "effects/ImpactDecal.h"

void DecalBudget::dropGone() {
  marks_.erase(std::remove_if(marks_.begin(), marks_.end(),
                              [](const engine::Ref<ImpactDecal>& m) { return !m || m->faded(); }),
               marks_.end());
}

void DecalBudget::enrol(ImpactDecal* mark) {
  dropGone();
  marks_.emplace_back(mark);
  while (marks_.size() > kMaxMarks) {
    // A retired mark leaves the list at once but is still fading on screen.
    if (ImpactDecal* oldest = marks_.front().get()) oldest->retire();
    marks_.pop_front();
  }
}

size_t DecalBudget::liveCount() {
  dropGone();
  return marks_.size();
}
