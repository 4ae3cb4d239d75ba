/*
 * Rejects a channel file that is not valid JSON or names another kind, using ContentError for
 * both.
 */
#include "Quorvane/Tidecall/Events/BaseGameEvent.h"

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"

namespace Quorvane::Tidecall::Events::detail {

void checkChannelFile(const std::string& path, engine::Engine& engine, const char* kind) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(engine.assets().readText(path));
  } catch (const nlohmann::json::exception& e) {
    throw engine::ContentError(path + ": " + e.what());
  }
  // The tests run in this order because indexing a non-object with a key would throw outside the
  // try block.
  if (!doc.is_object() || !doc.contains("channel") || doc["channel"] != kind)
    throw engine::ContentError(path + ": expected {\"channel\": \"" + std::string(kind) + "\"}");
}

}  // namespace Quorvane::Tidecall::Events::detail
