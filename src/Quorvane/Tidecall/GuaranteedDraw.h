#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Quorvane::Tidecall {

/// Draws uniform indices until one not yet chosen comes up, marks it and returns it;
/// -1 once every entry has been chosen.
int drawUnchosen(std::vector<bool>& wasChosen);

/// The random-guaranteed picker of either kind (`Picker` is the start point or the spawner
/// picker interface): every entry once, in random order, then -1 until the next SetListSize.
template <class Picker>
class RandomGuaranteedPicker : public engine::Component, public Picker {
 public:
  int size = 0;
  std::vector<bool> wasChosen;
  /// The entry given last.
  int index = 0;

  void SetListSize(int n) override {
    size = n;
    wasChosen.assign(static_cast<size_t>(n > 0 ? n : 0), false);
    index = 0;
  }
  int GetIndex() override {
    const int picked = drawUnchosen(wasChosen);
    if (picked >= 0) index = picked;
    return picked;
  }

 protected:
  template <class D>
  static void reflectPicker(engine::TypeBuilder<D>& t) {
    t.field("size", &D::size).field("index", &D::index);
  }
};

}  // namespace Quorvane::Tidecall
