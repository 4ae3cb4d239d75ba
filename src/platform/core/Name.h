#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// An interned string: message, parameter and field names are resolved once, so hot paths
/// compare ids instead of text. The intern table is program-wide and only grows.
class Name {
 public:
  Name() = default;
  Name(std::string_view text);  // NOLINT(google-explicit-constructor): names read like strings
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  uint32_t id() const { return id_; }
  const std::string& str() const;
  bool empty() const { return id_ == 0; }
  friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
  friend bool operator!=(Name a, Name b) { return a.id_ != b.id_; }
  friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

 private:
  uint32_t id_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::Name> {
  size_t operator()(engine::Name n) const noexcept { return n.id(); }
};
