#pragma once

#include "platform/core/Name.h"

namespace engine {

// What gameplay may read about a state of layer 0 at one moment.
struct AnimStateInfo {
    Name name;
    float normalizedTime = 0.0f; // integer part: completed loops
    float length = 0.0f;         // seconds at speed 1
    float speed = 1.0f;
    bool loop = false;

    bool isName(Name n) const { return !name.empty() && name == n; }
};

} // namespace engine
