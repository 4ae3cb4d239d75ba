/*
 * All parameter types share one kind of float slot: ints are stored as whole numbers, bools and
 * triggers as 0 or 1. A map turns names into slot indices, and typed access goes through slot,
 * which gives null for an unknown name or another type. Getters then answer zero or false and
 * setters return false. A trigger stays set until resetTrigger, clearTrigger or reset puts it
 * back.
 */
#include "platform/anim/AnimParameters.h"

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

// Slots follow the order of the declarations, so an index from indexOf stays valid until the next
// reset.
void AnimParameters::reset(const std::vector<AnimParamDef>& defs) {
    slots_.clear();
    index_.clear();
    for (const AnimParamDef& d : defs) {
        float v = d.defaultValue;
        // Fit the default to its type: an Int declared as 2.6 starts at 3, a Bool or Trigger
        // declared as 0.3 starts at 1.
        if (d.type == AnimParamType::Int)
            v = std::round(v);
        else if (d.type != AnimParamType::Float)
            v = v != 0.0f ? 1.0f : 0.0f;
        // A name declared twice gets two slots, and lookups by name find the later one.
        index_[d.name] = static_cast<int>(slots_.size());
        slots_.push_back({d.type, v, 0.0f});
    }
}

int AnimParameters::indexOf(Name name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

std::optional<AnimParamType> AnimParameters::typeOf(Name name) const {
    const int i = indexOf(name);
    if (i < 0)
        return std::nullopt;
    return slots_[static_cast<size_t>(i)].type;
}

AnimParameters::Slot* AnimParameters::slot(Name name, AnimParamType type) {
    const int i = indexOf(name);
    if (i < 0 || slots_[static_cast<size_t>(i)].type != type)
        return nullptr;
    return &slots_[static_cast<size_t>(i)];
}

const AnimParameters::Slot* AnimParameters::slot(Name name, AnimParamType type) const {
    // The lookup modifies nothing, so the cast only lets both overloads share it; the result is
    // const again.
    return const_cast<AnimParameters*>(this)->slot(name, type);
}

float AnimParameters::getFloat(Name name) const {
    const Slot* s = slot(name, AnimParamType::Float);
    return s ? s->value : 0.0f;
}

int AnimParameters::getInt(Name name) const {
    const Slot* s = slot(name, AnimParamType::Int);
    return s ? static_cast<int>(s->value) : 0;
}

bool AnimParameters::getBool(Name name) const {
    const Slot* s = slot(name, AnimParamType::Bool);
    if (!s)
        s = slot(name, AnimParamType::Trigger);
    return s && s->value != 0.0f;
}

bool AnimParameters::setFloat(Name name, float value) {
    Slot* s = slot(name, AnimParamType::Float);
    if (!s || !std::isfinite(value))
        return false;
    s->value = value;
    // A direct set drops the damping velocity, so a later damped call starts from rest.
    s->velocity = 0.0f;
    return true;
}

bool AnimParameters::setFloat(Name name, float target, float dampTime, float deltaTime) {
    Slot* s = slot(name, AnimParamType::Float);
    if (!s || !std::isfinite(target))
        return false;
    // Written as a negation so that NaN also lands here; without a positive damping time the value
    // jumps to the target.
    if (!(dampTime > 0.0f)) {
        s->value = target;
        s->velocity = 0.0f;
        return true;
    }
    if (!(deltaTime > 0.0f))
        return true; // frozen time: nothing moves
    s->value = math::smoothDamp(s->value, target, s->velocity, dampTime, deltaTime);
    return true;
}

bool AnimParameters::setInt(Name name, int value) {
    Slot* s = slot(name, AnimParamType::Int);
    if (!s)
        return false;
    // A float holds whole numbers exactly up to 16777216; larger ones may be stored as a rounded
    // neighbour.
    s->value = static_cast<float>(value);
    return true;
}

bool AnimParameters::setBool(Name name, bool value) {
    Slot* s = slot(name, AnimParamType::Bool);
    if (!s)
        return false;
    s->value = value ? 1.0f : 0.0f;
    return true;
}

bool AnimParameters::setTrigger(Name name) {
    Slot* s = slot(name, AnimParamType::Trigger);
    if (!s)
        return false;
    s->value = 1.0f;
    return true;
}

bool AnimParameters::resetTrigger(Name name) {
    Slot* s = slot(name, AnimParamType::Trigger);
    if (!s)
        return false;
    s->value = 0.0f;
    return true;
}

void AnimParameters::clearTrigger(int i) {
    // Any index is accepted, including the -1 of a failed lookup; one that is out of range or not
    // a trigger is left alone.
    if (i >= 0 && static_cast<size_t>(i) < slots_.size() && slots_[static_cast<size_t>(i)].type == AnimParamType::Trigger)
        slots_[static_cast<size_t>(i)].value = 0.0f;
}

} // namespace engine
