#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Name.h"

namespace engine {

enum class AnimParamType { Float, Int, Bool, Trigger };

// A parameter as a graph declares it, with its starting value.
struct AnimParamDef {
    Name name;
    AnimParamType type = AnimParamType::Float;
    float defaultValue = 0.0f; // read as int or bool for those types
};

// The live values of a controller's parameters. Setters return false (and change nothing) when
// the name is unknown or of another type, so callers can report content mistakes once.
class AnimParameters {
public:
    // Replaces every parameter with the declared ones at their defaults.
    void reset(const std::vector<AnimParamDef>& defs);

    // Index of a parameter, or -1.
    int indexOf(Name name) const;
    std::optional<AnimParamType> typeOf(Name name) const;

    float getFloat(Name name) const;
    int getInt(Name name) const;
    // Bool value, or whether a trigger is set.
    bool getBool(Name name) const;

    bool setFloat(Name name, float value);
    // Moves the value toward `target` smoothly, reaching it in about `dampTime` seconds; the
    // velocity is kept per parameter between calls.
    bool setFloat(Name name, float target, float dampTime, float deltaTime);
    bool setInt(Name name, int value);
    bool setBool(Name name, bool value);
    bool setTrigger(Name name);
    bool resetTrigger(Name name);

    // Raw access by index for the graph evaluator.
    AnimParamType typeAt(int i) const { return slots_[static_cast<size_t>(i)].type; }
    float valueAt(int i) const { return slots_[static_cast<size_t>(i)].value; }
    void clearTrigger(int i);
    size_t size() const { return slots_.size(); }

private:
    struct Slot {
        AnimParamType type;
        float value;
        float velocity;
    };
    Slot* slot(Name name, AnimParamType type);
    const Slot* slot(Name name, AnimParamType type) const;

    std::vector<Slot> slots_;
    std::unordered_map<Name, int> index_;
};

} // namespace engine
