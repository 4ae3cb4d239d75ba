/*
 * Compares two key-sorted pair lists, last step's and this step's, in one merge pass and emits an
 * event for each difference or match. pairs_ carries the state between steps, and its order must
 * survive every change.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace engine {

ContactEvent ContactTracker::event(ContactType type, std::uint64_t key) {
  ContactEvent e;
  e.type = type;
  e.a = static_cast<PhysicsId>(key >> 32);
  e.b = static_cast<PhysicsId>(key & 0xFFFFFFFFu);
  return e;
}

void ContactTracker::update(std::vector<Touch>& touches, std::vector<ContactEvent>& out) {
  for (Touch& t : touches) {
    // Puts the smaller id first so that (7, 3) and (3, 7) share one key. The vectors are seen from
    // a, so swapping the sides reverses them.
    if (t.a > t.b) {
      std::swap(t.a, t.b);
      t.normal = -t.normal;
      t.relativeVelocity = -t.relativeVelocity;
    }
  }
  // Stability keeps the reported order within a pair, which decides whose contact point is used.
  std::stable_sort(touches.begin(), touches.end(),
                   [](const Touch& x, const Touch& y) { return keyOf(x.a, x.b) < keyOf(y.a, y.b); });

  std::vector<Pair> next;
  next.reserve(touches.size());
  std::size_t old = 0;
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    const std::uint64_t key = keyOf(t.a, t.b);
    if (!next.empty() && next.back().key == key) continue;  // first point of a pair speaks for it
    // Old keys below the current one can no longer match, so those pairs have ended. Old pairs 1,
    // 3 and new pairs 2, 3 give exit 1, enter 2, stay 3.
    while (old < pairs_.size() && pairs_[old].key < key) {
      out.push_back(event(pairs_[old].trigger ? ContactType::TriggerExit : ContactType::CollisionExit, pairs_[old].key));
      ++old;
    }
    const bool existed = old < pairs_.size() && pairs_[old].key == key;
    if (existed) ++old;
    ContactEvent e = event(t.trigger ? (existed ? ContactType::TriggerStay : ContactType::TriggerEnter)
                                     : (existed ? ContactType::CollisionStay : ContactType::CollisionEnter),
                           key);
    e.point = t.point;
    e.normal = t.normal;
    e.relativeVelocity = t.relativeVelocity;
    out.push_back(e);
    next.push_back({key, t.trigger});
  }
  for (; old < pairs_.size(); ++old)
    out.push_back(event(pairs_[old].trigger ? ContactType::TriggerExit : ContactType::CollisionExit, pairs_[old].key));
  pairs_ = std::move(next);
}

void ContactTracker::endContactsOf(PhysicsId collider, std::vector<ContactEvent>& out) {
  auto involves = [collider](const Pair& p) {
    return static_cast<PhysicsId>(p.key >> 32) == collider || static_cast<PhysicsId>(p.key & 0xFFFFFFFFu) == collider;
  };
  for (const Pair& p : pairs_)
    if (involves(p)) out.push_back(event(p.trigger ? ContactType::TriggerExit : ContactType::CollisionExit, p.key));
  // Erasing the pairs prevents a second exit at the next update, and remove_if keeps the rest
  // sorted.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), involves), pairs_.end());
}

}  // namespace engine
