#include "platform/core/FieldTraits.h"

#include <cstdlib>

#include "platform/core/Engine.h"

namespace engine::detail {

float readNumber(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  return j.get<float>();
}

Vec4 readVector(const Json& j, int components, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != components)
    ctx.fail("expected a list of " + std::to_string(components) + " numbers");
  Vec4 v(0.0f);
  for (int i = 0; i < components; ++i) {
    if (!j[i].is_number()) ctx.fail("expected a list of " + std::to_string(components) + " numbers");
    v[i] = j[i].get<float>();
  }
  return v;
}

Color readColor(const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      auto byte = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
      return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    Vec4 v = readVector(j, static_cast<int>(j.size()), ctx);
    return {v.x, v.y, v.z, j.size() == 4 ? v.w : 1.0f};
  }
  ctx.fail("expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

Quat readRotation(const Json& j, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) return math::euler(Vec3(readVector(j, 3, ctx)));
  if (j.is_array() && j.size() == 4) {
    Vec4 v = readVector(j, 4, ctx);
    return glm::normalize(Quat(v.w, v.x, v.y, v.z));
  }
  ctx.fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
}

GameObject* readObjectRef(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) {
    try {
      return ctx.engine().assets().templateRoot(j.get<std::string>());
    } catch (const ContentError& e) {
      ctx.fail(std::string("template '") + j.get<std::string>() + "': " + e.what());
    }
  }
  const Json* id = &j;
  if (j.is_object()) {
    if (!j.contains("ref")) ctx.fail("expected {\"ref\": id}");
    id = &j["ref"];
  }
  if (!id->is_number_integer()) ctx.fail("expected an object id, {\"ref\": id}, a template path or null");
  GameObject* go = ctx.objectById(id->get<int64_t>());
  if (!go) ctx.fail("no object with id " + std::to_string(id->get<int64_t>()) + " in this file");
  return go;
}

Assets& contentAssets(LoadContext& ctx) { return ctx.engine().assets(); }

int readEnum(const Json& j, const std::vector<std::pair<int, const char*>>& names, LoadContext& ctx) {
  if (j.is_string()) {
    for (const auto& [v, n] : names)
      if (j.get<std::string>() == n) return v;
  } else if (j.is_number_integer()) {
    for (const auto& [v, n] : names)
      if (j.get<int>() == v) return v;
  }
  std::string allowed;
  for (const auto& [v, n] : names) allowed += std::string(allowed.empty() ? "" : ", ") + n;
  ctx.fail("expected one of " + allowed);
}

}  // namespace engine::detail
