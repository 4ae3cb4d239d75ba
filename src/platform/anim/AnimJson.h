#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Math.h"

namespace engine {

// Checked reads from animation content: each failure throws a ContentError naming the file and
// the place in it ("anim/zombie.json: state 'Idle': transition 2: field 'to': ...").
class AnimJson {
public:
    AnimJson(const nlohmann::json& node, std::string where) : node_(node), where_(std::move(where)) {}

    const nlohmann::json& node() const { return node_; }
    const std::string& where() const { return where_; }
    // A child reader for `key` (which must exist) with a longer place description.
    AnimJson child(std::string_view key, std::string_view label) const;
    // A reader for the i-th element of this array.
    AnimJson element(size_t i, std::string_view label) const;

    bool has(std::string_view key) const;
    std::string string(std::string_view key) const;
    std::string string(std::string_view key, const std::string& fallback) const;
    float number(std::string_view key, float fallback) const;
    float number(std::string_view key) const;
    bool boolean(std::string_view key, bool fallback) const;
    Vec3 vec3(const nlohmann::json& value, std::string_view label) const;
    // Rejects keys outside `known`, so a misspelt field fails instead of being ignored.
    void allowOnly(std::initializer_list<std::string_view> known) const;
    // Requires this node to be an object / array.
    void expectObject() const;
    void expectArray() const;

    [[noreturn]] void fail(std::string_view message) const;

private:
    const nlohmann::json& node_;
    std::string where_;
};

} // namespace engine
