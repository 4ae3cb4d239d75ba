/*
 * Maps content names to hook factories in one table shared by the whole program.
 */
#include "platform/anim/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, StateHookRegistry::Factory>& table() {
    // Built on first use, so registrations from static initialisers work in whatever order files
    // initialise.
    static std::unordered_map<std::string, StateHookRegistry::Factory> t;
    return t;
}
} // namespace

bool StateHookRegistry::add(const std::string& name, Factory factory) {
    // A repeated name replaces the earlier factory.
    table()[name] = std::move(factory);
    return true;
}

const StateHookRegistry::Factory* StateHookRegistry::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

} // namespace engine
