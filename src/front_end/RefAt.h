#pragma once
// Scene lists are content: an index past the end finds nothing instead of reading out of range.
#include <vector>

#include "platform/core/Object.h"

template <class T>
T* refAt(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
