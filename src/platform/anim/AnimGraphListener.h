#pragma once

#include "platform/core/Name.h"

namespace engine {

// Receives the state events of an evaluated graph, by state index. Within one step, transition
// events (enter of the new state, exit of the old) come before the updates of ongoing states.
class AnimGraphListener {
public:
    virtual ~AnimGraphListener() = default;
    // A state became active (at the start of a transition into it, or as the first state).
    virtual void onStateEnter(int state) = 0;
    // A state that was already active and stays active for this step.
    virtual void onStateUpdate(int state) = 0;
    // A state stopped being active (at the end of the transition out of it).
    virtual void onStateExit(int state) = 0;
    // The leading state's clip passed one of its events this step.
    virtual void onClipEvent(Name) {}
};

} // namespace engine
