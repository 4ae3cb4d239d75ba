#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimStateInfo.h"
#include "platform/core/Reflection.h"

namespace engine {

class Animator;

// A hook attached to states of an animation graph in content ({"type": "ToggleZombieMotion",
// "fields": {...}}). Each animator gets its own instance per state it sits on. Classes declare
// fields with `static void reflect(RecordBuilder<T>&)` and register with
// GF_REGISTER_STATE_HOOK(Type, "Name").
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // The state became active (the start of the transition into it).
    virtual void onStateEnter(Animator&, const AnimStateInfo&, int /*layer*/) {}
    // Each animation step while the state stays active, after its first and before its last.
    virtual void onStateUpdate(Animator&, const AnimStateInfo&, int /*layer*/) {}
    // The state stopped being active (the end of the transition out of it).
    virtual void onStateExit(Animator&, const AnimStateInfo&, int /*layer*/) {}
};

// State hook types by the name content uses.
class StateHookRegistry {
public:
    // Makes a hook and loads its fields; throws ContentError (through `ctx`) on a bad field.
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Json& fields, LoadContext& ctx)>;

    // Registers a type; returns true so it can initialise a static.
    static bool add(const std::string& name, Factory factory);
    // The factory for `name`, or null.
    static const Factory* find(const std::string& name);

    template <class T>
    static std::unique_ptr<StateMachineBehaviour> make(const Json& fields, LoadContext& ctx) {
        auto hook = std::make_unique<T>();
        if constexpr (requires(RecordBuilder<T>& b) { T::reflect(b); }) {
            recordFields<T>().load(hook.get(), fields, ctx);
        } else if (!fields.empty()) {
            ctx.fail("this hook has no fields");
        }
        return hook;
    }
};

#define GF_REGISTER_STATE_HOOK(Type, ContentName)                                  \
    [[maybe_unused]] static const bool GF_CONCAT(gf_state_hook_, __LINE__) =        \
        ::engine::StateHookRegistry::add(ContentName, &::engine::StateHookRegistry::make<Type>)

} // namespace engine
