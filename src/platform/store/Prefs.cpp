/*
 * Each call here looks up the current engine's PrefsModule afresh and forwards to the store it
 * owns, keeping no reference in between, so callers need no store of their own but do need a
 * current engine.
 */
#include "platform/store/Prefs.h"

#include "platform/core/Engine.h"
#include "platform/store/MemoryPrefStore.h"

namespace engine {

PrefsModule::PrefsModule(Engine&) : store_(std::make_unique<MemoryPrefStore>()) {}
// Takes ownership; store must not be null, since store() dereferences it unchecked.
PrefsModule::PrefsModule(Engine&, std::unique_ptr<PrefStore> store) : store_(std::move(store)) {}

namespace Prefs {
namespace {
PrefStore& current() { return Engine::current().module<PrefsModule>().store(); }
}  // namespace

int getInt(std::string_view key, int def) { return current().getInt(key, def); }
float getFloat(std::string_view key, float def) { return current().getFloat(key, def); }
std::string getString(std::string_view key, std::string_view def) { return current().getString(key, def); }
void setInt(std::string_view key, int value) { current().setInt(key, value); }
void setFloat(std::string_view key, float value) { current().setFloat(key, value); }
void setString(std::string_view key, std::string_view value) { current().setString(key, value); }
bool hasKey(std::string_view key) { return current().hasKey(key); }
void deleteKey(std::string_view key) { current().deleteKey(key); }
void deleteAll() { current().deleteAll(); }
void install(std::unique_ptr<PrefStore> store) {
  Engine& e = Engine::current();
  e.setModule(std::make_unique<PrefsModule>(e, std::move(store)));
}
Changes::Changes() { current().beginChanges(); }
// Looks the store up again, so install() must not run while a Changes lives: the end would reach a
// store that never saw the begin.
Changes::~Changes() { current().endChanges(); }
}  // namespace Prefs

}  // namespace engine
