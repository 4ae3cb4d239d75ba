#pragma once
// A list that components keep of themselves, so that others go through them without searching
// the scene.
#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

/// Members join in onEnable and leave in onDisable. Entries are references, so a member that
/// is gone without leaving (its engine torn down) reads as null and is dropped, never handed out.
template <class T>
class Registry {
 public:
  void add(T* member) {
    if (member && std::none_of(members_.begin(), members_.end(), [&](const Ref<T>& m) { return m.get() == member; }))
      members_.emplace_back(member);
  }
  void remove(T* member) {
    std::erase_if(members_, [&](const Ref<T>& m) { return !m || m.get() == member; });
  }
  /// Calls f(T&) on every member, in the order they joined; f may make members join or leave.
  template <class F>
  void forEach(F&& f) {
    std::erase_if(members_, [](const Ref<T>& m) { return !m; });
    const std::vector<Ref<T>> snapshot = members_;
    for (const Ref<T>& m : snapshot)
      if (T* member = m.get()) f(*member);
  }
  /// How many members are alive.
  std::size_t size() const {
    return static_cast<std::size_t>(std::count_if(members_.begin(), members_.end(), [](const Ref<T>& m) { return bool(m); }));
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace engine
