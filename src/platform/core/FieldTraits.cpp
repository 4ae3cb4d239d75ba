/*
 * Converts JSON values into the types of content fields and reports bad ones through the load
 * context. Vectors are built on the number reader, and colours and rotations on the vector reader,
 * so they share its limits. Several functions end in ctx.fail with no return value, so fail must
 * throw and never come back. Declared ranges are checked on the raw JSON, apart from the
 * conversion.
 */
#include "platform/core/FieldTraits.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/JsonBrief.h"

namespace engine::detail {

float readNumber(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  const double v = j.get<double>();
  // Written as a negated <= so that NaN is refused too. 1e39 fits a double but is beyond the
  // largest float, about 3.4e38.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) ctx.fail(jsonBrief(j) + " is too large for a number field");
  return static_cast<float>(v);
}

// Expects a number and counts both bounds as inside. The value is read by its stored kind, since a
// negative one read as unsigned would become huge.
bool numberFits(const Json& j, double lowest, double highest) {
  // JSON reads 0 and every positive whole number as unsigned; a range may still start above 0.
  if (j.is_number_unsigned()) {
    const auto v = static_cast<double>(j.get<uint64_t>());
    return v >= lowest && v <= highest;
  }
  if (j.is_number_integer()) {
    const auto v = static_cast<double>(j.get<int64_t>());
    return v >= lowest && v <= highest;
  }
  const double v = j.get<double>();
  return v >= lowest && v <= highest;
}

void failOutOfRange(const Json& j, double lowest, double highest, LoadContext& ctx) {
  auto shown = [](double v) {
    // Whole bounds are shown as integers, "100" and not "100.0". The 9e15 limit stays below 2^53,
    // up to which a double holds whole numbers exactly.
    const Json asJson = v == std::trunc(v) && std::fabs(v) < 9e15 ? Json(static_cast<int64_t>(v)) : Json(v);
    return asJson.dump();
  };
  ctx.fail(jsonBrief(j) + " is outside the range " + shown(lowest) + " to " + shown(highest));
}

Vec4 readVector(const Json& j, int components, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != components)
    ctx.fail("expected a list of " + std::to_string(components) + " numbers");
  // Slots past `components` stay 0, so a list of three gives (x, y, z, 0).
  Vec4 v(0.0f);
  for (int i = 0; i < components; ++i) {
    if (!j[i].is_number()) ctx.fail("expected a list of " + std::to_string(components) + " numbers");
    v[i] = readNumber(j[i], ctx);
  }
  return v;
}

Color readColor(const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      // The digits were checked above, so strtol cannot stop early. "#ff8000" gives 255, 128 and
      // 0, that is 1, about 0.5 and 0.
      auto byte = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
      return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    Vec4 v = readVector(j, static_cast<int>(j.size()), ctx);
    // List values are taken as they are, neither divided by 255 nor clamped; a missing alpha is 1.
    return {v.x, v.y, v.z, j.size() == 4 ? v.w : 1.0f};
  }
  ctx.fail("expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

Quat readRotation(const Json& j, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) return math::euler(Vec3(readVector(j, 3, ctx)));
  if (j.is_array() && j.size() == 4) {
    Vec4 v = readVector(j, 4, ctx);
    // Content lists w last, but the constructor takes it first. Normalizing lets content give any
    // nonzero length: [0, 0, 0, 2] becomes the identity.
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
  // A bare 7 and {"ref": 7} mean the same object.
  const Json* id = &j;
  if (j.is_object()) {
    if (!j.contains("ref")) ctx.fail("expected {\"ref\": id}");
    id = &j["ref"];
  }
  if (!id->is_number_integer()) ctx.fail("expected an object id, {\"ref\": id}, a template path or null");
  // Finds only ids already registered, which is why the loader creates all objects before it loads
  // fields.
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
    // A number must also be in the table; it is not cast to the enum unchecked.
    for (const auto& [v, n] : names)
      if (j.get<int>() == v) return v;
  }
  std::string allowed;
  for (const auto& [v, n] : names) allowed += std::string(allowed.empty() ? "" : ", ") + n;
  ctx.fail("expected one of " + allowed);
}

}  // namespace engine::detail

namespace engine {

// Checks a number, or the numbers directly inside a list. Other kinds of value pass untouched and
// are left to the field's own reader.
void checkDeclaredRange(const Json& value, double lowest, double highest, LoadContext& ctx) {
  if (value.is_number() && !detail::numberFits(value, lowest, highest))
    detail::failOutOfRange(value, lowest, highest, ctx);
  if (!value.is_array()) return;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number() || detail::numberFits(value[i], lowest, highest)) continue;
    // Adds the position to the field path, so the message points at "[2]" for the third element.
    // It needs no matching pop, because the next call throws.
    ctx.pushField("[" + std::to_string(i) + "]");
    detail::failOutOfRange(value[i], lowest, highest, ctx);
  }
}

}  // namespace engine
