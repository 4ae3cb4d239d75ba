/*
 * Each read checks that the field is present, then its type, then its value, and throws the first
 * problem as a ContentError that starts with the place text. child and element make deeper readers
 * by appending a label to that text, so a message spells out the route to the bad value. Readers
 * refer to the JSON nodes instead of copying them, so the parsed document must outlive every
 * reader made from it.
 */
#include "platform/anim/AnimJson.h"

#include <cmath>

namespace engine {

void AnimJson::fail(std::string_view message) const {
    throw ContentError(where_ + ": " + std::string(message));
}

void AnimJson::expectObject() const {
    if (!node_.is_object())
        fail("expected an object");
}

void AnimJson::expectArray() const {
    if (!node_.is_array())
        fail("expected a list");
}

// A node that is not an object passes unchecked here; expectObject is what rejects it.
void AnimJson::allowOnly(std::initializer_list<std::string_view> known) const {
    if (!node_.is_object())
        return;
    for (const auto& [key, value] : node_.items()) {
        bool ok = false;
        for (std::string_view k : known)
            ok = ok || key == k;
        if (!ok)
            fail("unknown field '" + key + "'");
    }
}

// An explicit null counts as absent: it selects the fallback in the optional reads and fails as a
// missing field in the required ones.
bool AnimJson::has(std::string_view key) const {
    return node_.is_object() && node_.contains(key) && !node_.at(key).is_null();
}

AnimJson AnimJson::child(std::string_view key, std::string_view label) const {
    if (!has(key))
        fail("missing field '" + std::string(key) + "'");
    return AnimJson(node_.at(key), where_ + ": " + std::string(label));
}

AnimJson AnimJson::element(size_t i, std::string_view label) const {
    // The caller keeps i below the array's size; beyond it, at() throws the JSON library's own
    // exception, without the place text.
    return AnimJson(node_.at(i), where_ + ": " + std::string(label));
}

std::string AnimJson::string(std::string_view key) const {
    if (!has(key))
        fail("missing field '" + std::string(key) + "'");
    const auto& v = node_.at(key);
    if (!v.is_string())
        fail("field '" + std::string(key) + "' must be a string");
    return v.get<std::string>();
}

std::string AnimJson::string(std::string_view key, const std::string& fallback) const {
    // The fallback covers only an absent field; one of the wrong type still fails in the strict
    // overload.
    return has(key) ? string(key) : fallback;
}

float AnimJson::number(std::string_view key) const {
    if (!has(key))
        fail("missing field '" + std::string(key) + "'");
    const auto& v = node_.at(key);
    if (!v.is_number())
        fail("field '" + std::string(key) + "' must be a number");
    const float f = v.get<float>();
    // Tested after the conversion because a valid JSON number such as 1e300 does not fit a float
    // and can turn into infinity.
    if (!std::isfinite(f))
        fail("field '" + std::string(key) + "' must be finite");
    return f;
}

float AnimJson::number(std::string_view key, float fallback) const {
    return has(key) ? number(key) : fallback;
}

bool AnimJson::boolean(std::string_view key, bool fallback) const {
    if (!has(key))
        return fallback;
    const auto& v = node_.at(key);
    if (!v.is_boolean())
        fail("field '" + std::string(key) + "' must be true or false");
    return v.get<bool>();
}

// Takes the value itself instead of a key, so it can also read array items; this reader only
// supplies the place text for errors.
Vec3 AnimJson::vec3(const nlohmann::json& value, std::string_view label) const {
    if (!value.is_array() || value.size() != 3)
        fail(std::string(label) + " must be a list of three numbers");
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<size_t>(i)].is_number())
            fail(std::string(label) + " must be a list of three numbers");
        out[i] = value[static_cast<size_t>(i)].get<float>();
        if (!std::isfinite(out[i]))
            fail(std::string(label) + " must be finite");
    }
    return out;
}

} // namespace engine
