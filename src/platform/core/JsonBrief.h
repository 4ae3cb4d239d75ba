#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// A content value as an error message shows it: a number, true/false/null or a string cut to a
/// few dozen characters; a list or an object only by its size. Never walks into nested values,
/// so a value nested a hundred thousand deep costs nothing and never floods the log.
std::string jsonBrief(const nlohmann::json& value);

}  // namespace engine
