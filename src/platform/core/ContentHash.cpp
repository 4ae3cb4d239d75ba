/*
 * Folds bytes into a running 64-bit value, so adding data in pieces equals adding it at once;
 * adding nothing changes nothing.
 */
#include "platform/core/ContentHash.h"

#include <cstdio>

namespace engine {

void ContentHash::add(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h_ ^= p[i];
    h_ *= 1099511628211ull;
  }
}

std::string ContentHash::hex() const {
  char buf[17];
  // Zero padding keeps the length fixed; the seventeenth character is the terminator.
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
  return buf;
}

}  // namespace engine
