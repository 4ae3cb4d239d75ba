#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Reads a colour given as [r, g, b], [r, g, b, a] (0..1) or "#rrggbb[aa]"; returns an error
/// message naming the source and field, empty on success.
std::string parseColour(const nlohmann::json& j, std::string_view source, std::string_view field,
                        glm::vec4& out);
/// Reads a 2-vector given as [x, y].
std::string parseVec2(const nlohmann::json& j, std::string_view source, std::string_view field,
                      glm::vec2& out);

}  // namespace engine
