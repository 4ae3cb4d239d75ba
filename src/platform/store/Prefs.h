#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineModule.h"
#include "platform/store/PrefStore.h"

namespace engine {

class Engine;

/// Holds the engine's preference store. Without one installed, an in-memory store serves
/// (tests, tools); the app installs the SQLite store under the data directory.
class PrefsModule : public EngineModule {
 public:
  explicit PrefsModule(Engine& engine);
  PrefsModule(Engine& engine, std::unique_ptr<PrefStore> store);
  PrefStore& store() { return *store_; }

 private:
  std::unique_ptr<PrefStore> store_;
};

/// Facade over the current engine's preference store: reads with a default, has-key, delete.
namespace Prefs {
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();
/// Installs the store the current engine uses from now on.
void install(std::unique_ptr<PrefStore> store);

/// While one lives, the store's changes are held back and then saved as one: a process that
/// dies in between keeps none of them.
class Changes {
 public:
  Changes();
  ~Changes();
  Changes(const Changes&) = delete;
  Changes& operator=(const Changes&) = delete;
};
}  // namespace Prefs

}  // namespace engine
