/*
 * Sends log lines to a replaceable sink in the current engine's logger, or straight to stderr when
 * there is no engine. The level filters belong to the logger, so they do not apply on the stderr
 * path.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Engine.h"

namespace engine {

namespace {
void writeStderr(LogLevel level, const std::string& line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}
}  // namespace

Logger::Logger() : sink_(writeStderr) {}

void Logger::write(LogLevel level, std::string_view line) {
  if (!enabled_ || (level == LogLevel::Info && !infoEnabled_)) return;
  sink_(level, std::string(line));
}

// Calling an empty std::function throws, so write() relies on sink_ holding a target.
void Logger::setSink(Sink sink) { sink_ = sink ? std::move(sink) : Sink(writeStderr); }

namespace Log {
namespace {
void route(LogLevel level, std::string_view line) {
  if (Engine* e = Engine::currentOrNull()) {
    e->log().write(level, line);
  } else {
    writeStderr(level, std::string(line));
  }
}
}  // namespace

void info(std::string_view line) { route(LogLevel::Info, line); }
void warning(std::string_view line) { route(LogLevel::Warning, line); }
void error(std::string_view line) { route(LogLevel::Error, line); }
void setEnabled(bool enabled) {
  if (Engine* e = Engine::currentOrNull()) e->log().setEnabled(enabled);
}
bool enabled() {
  Engine* e = Engine::currentOrNull();
  // True matches route(), which still prints when no engine exists.
  return e ? e->log().enabled() : true;
}
}  // namespace Log

}  // namespace engine
