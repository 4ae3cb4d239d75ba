#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The developer log. Lines pass through untouched (rich-text colour tags included); the
/// off switch silences everything, as the start-up screen does for release play.
class Logger {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  Logger();
  void write(LogLevel level, std::string_view line);
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  /// Silences only the plain developer lines; warnings and errors still pass.
  void setInfoEnabled(bool enabled) { infoEnabled_ = enabled; }
  /// Replaces where lines go (tests capture them); an empty sink restores stderr.
  void setSink(Sink sink);

 private:
  bool enabled_ = true;
  bool infoEnabled_ = true;
  Sink sink_;
};

/// Facade over the current engine's logger; falls back to stderr with no engine.
namespace Log {
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void setEnabled(bool enabled);
bool enabled();
}  // namespace Log

}  // namespace engine
