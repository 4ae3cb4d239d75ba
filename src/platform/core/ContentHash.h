#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// 64-bit FNV-1a over raw bytes: keys cached build products by their inputs and checks that a
/// cache file reads back as it was written.
class ContentHash {
 public:
  /// Mixes `size` bytes into the hash.
  void add(const void* data, std::size_t size);
  /// Mixes one trivially copyable value.
  template <class T> void addValue(const T& v) { add(&v, sizeof v); }
  std::uint64_t value() const { return h_; }
  /// The hash as 16 lowercase hex digits, safe as a file name.
  std::string hex() const;

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine
