/*
 * Turns JSON material descriptions into MaterialDesc values and implements that class's named
 * properties. Loading runs from file bytes to a JSON tree to parseMaterial, which hands each
 * top-level key to parseField and on to the parser for that key's value. The parsers share one
 * convention: they write through an out parameter and return an error string, where empty means
 * success, and the first error ends the parse. Two constant name tables serve both the name
 * lookups and the lists of allowed names in error messages.
 */
#include "platform/render/MaterialDesc.h"


#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"
#include "platform/render/JsonColour.h"

namespace engine {

namespace {

template <typename E>
struct Named {
  const char* name;
  E value;
};

// The names are matched exactly, case included, so "Lit" is not accepted for "lit".
constexpr Named<ShaderKind> kShaders[] = {{"lit", ShaderKind::Lit},
                                          {"unlit", ShaderKind::Unlit},
                                          {"transparent", ShaderKind::Transparent},
                                          {"fade", ShaderKind::Fade},
                                          {"additive", ShaderKind::Additive},
                                          {"decal", ShaderKind::Decal}};
constexpr Named<PatternKind> kPatterns[] = {
    {"none", PatternKind::None},         {"checker", PatternKind::Checker},   {"stripes", PatternKind::Stripes},
    {"noise", PatternKind::Noise},       {"brick", PatternKind::Brick},       {"panels", PatternKind::Panels},
    {"rust", PatternKind::Rust},         {"concrete", PatternKind::Concrete}, {"slabs", PatternKind::Slabs},
    {"oily", PatternKind::Oily},         {"asphalt", PatternKind::Asphalt},   {"ribs", PatternKind::Ribs},
    {"plate", PatternKind::Plate},       {"planks", PatternKind::Planks},     {"hole_concrete", PatternKind::HoleConcrete},
    {"hole_metal", PatternKind::HoleMetal}, {"hole_wood", PatternKind::HoleWood}, {"scorch", PatternKind::Scorch},
    {"blood", PatternKind::Blood}};
// Inserting a kind before Blood raises kPatternKindCount and stops the build until a row is added
// above. Row order is free, since lookups search by name or value and never index by kind.
static_assert(std::size(kPatterns) == kPatternKindCount, "every pattern kind has a content name");

// "a, b or c" of a table's names, for error messages that list what is allowed.
template <typename E, size_t N>
std::string namesOf(const Named<E> (&table)[N]) {
  std::string out;
  // The first-item test comes before the last-item test, so a one-entry table yields its bare name
  // without a leading " or ".
  for (size_t i = 0; i < N; ++i) out += std::string(i == 0 ? "" : (i + 1 == N ? " or " : ", ")) + table[i].name;
  return out;
}

template <typename E, size_t N>
std::optional<E> lookup(const Named<E> (&table)[N], std::string_view name) {
  for (const auto& e : table)
    if (name == e.name) return e.value;
  return std::nullopt;
}

// Builds messages such as "a.json: field 'pattern.scale': expected a number"; nested parsers pass
// the dotted path as the field.
std::string fieldError(std::string_view source, std::string_view field, std::string_view what) {
  return std::string(source) + ": field '" + std::string(field) + "': " + std::string(what);
}

std::string parseFloat(const nlohmann::json& j, std::string_view source, std::string_view field,
                       float& out) {
  // Integers count as numbers too, so a scale of 2 is read as 2.0f, while true or "2" is refused.
  // On failure `out` keeps its earlier value.
  if (!j.is_number()) return fieldError(source, field, "expected a number");
  out = j.get<float>();
  return {};
}

std::string parsePattern(const nlohmann::json& j, std::string_view source, PatternDesc& out) {
  if (!j.is_object()) return fieldError(source, "pattern", "expected an object");
  // Keys that are absent leave the PatternDesc defaults in place, so an empty object is a valid
  // pattern of kind None.
  for (const auto& [key, value] : j.items()) {
    std::string field = "pattern." + key;
    std::string err;
    if (key == "kind") {
      // The type check must come first, because get<std::string>() throws on a JSON value that is
      // not a string. A wrong type and an unknown name then give the same error.
      auto kind = value.is_string() ? patternKindFromName(value.get<std::string>()) : std::nullopt;
      if (!kind) return fieldError(source, field, "expected " + namesOf(kPatterns));
      out.kind = *kind;
    } else if (key == "color2") {
      err = parseColour(value, source, field, out.colour2);
    } else if (key == "scale") {
      err = parseFloat(value, source, field, out.scale);
    } else if (key == "strength") {
      err = parseFloat(value, source, field, out.strength);
    } else {
      err = fieldError(source, field, "unknown field");
    }
    if (!err.empty()) return err;
  }
  return {};
}

std::string parseFloats(const nlohmann::json& j, std::string_view source, MaterialDesc& out) {
  if (!j.is_object()) return fieldError(source, "floats", "expected an object of numbers");
  // Property names are open-ended: any key is stored, so a misspelt one is not reported here,
  // unlike an unknown key in a pattern or at the top level.
  for (const auto& [key, value] : j.items()) {
    float f = 0.0f;
    if (auto err = parseFloat(value, source, "floats." + key, f); !err.empty()) return err;
    out.setFloat(key, f);
  }
  return {};
}

std::string parseOffsets(const nlohmann::json& j, std::string_view source, MaterialDesc& out) {
  if (!j.is_object()) return fieldError(source, "textureOffsets", "expected an object");
  for (const auto& [key, value] : j.items()) {
    glm::vec2 v{0.0f};
    if (auto err = parseVec2(value, source, "textureOffsets." + key, v); !err.empty()) return err;
    out.setTextureOffset(key, v);
  }
  return {};
}

std::string parseField(const std::string& key, const nlohmann::json& value, std::string_view source,
                       MaterialDesc& m) {
  if (key == "shader") {
    auto kind = value.is_string() ? shaderKindFromName(value.get<std::string>()) : std::nullopt;
    if (!kind) return fieldError(source, key, "expected " + namesOf(kShaders));
    m.shader = *kind;
    return {};
  }
  if (key == "color") return parseColour(value, source, key, m.colour);
  if (key == "pattern") return parsePattern(value, source, m.pattern);
  if (key == "floats") return parseFloats(value, source, m);
  if (key == "textureOffsets") return parseOffsets(value, source, m);
  if (key == "texture") {
    if (!value.is_string()) return fieldError(source, key, "expected a path");
    m.texture = value.get<std::string>();
    return {};
  }
  // Unknown keys fail the whole material, so a new field needs a branch above before content can
  // use it.
  return fieldError(source, key, "unknown field");
}

}  // namespace

std::optional<ShaderKind> shaderKindFromName(std::string_view name) { return lookup(kShaders, name); }
std::optional<PatternKind> patternKindFromName(std::string_view name) { return lookup(kPatterns, name); }

const char* patternKindName(PatternKind kind) {
  for (const auto& e : kPatterns)
    if (e.value == kind) return e.name;
  // Reached only for a value with no row in the table. The returned pointers refer to string
  // literals, so callers may keep them.
  return "none";
}

float MaterialDesc::getFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

void MaterialDesc::setFloat(std::string_view name, float value) {
  // The map's transparent std::less<> lets find compare the string_view directly; a std::string is
  // built only when a new name is inserted.
  auto it = floats_.find(name);
  if (it == floats_.end())
    floats_.emplace(std::string(name), value);
  else
    it->second = value;
}

bool MaterialDesc::hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

glm::vec2 MaterialDesc::getTextureOffset(std::string_view name) const {
  auto it = offsets_.find(name);
  return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

void MaterialDesc::setTextureOffset(std::string_view name, const glm::vec2& offset) {
  auto it = offsets_.find(name);
  if (it == offsets_.end())
    offsets_.emplace(std::string(name), offset);
  else
    it->second = offset;
}

// A new ShaderKind counts as opaque until it is listed here.
bool MaterialDesc::blended() const {
  return shader == ShaderKind::Transparent || shader == ShaderKind::Fade || shader == ShaderKind::Additive ||
         shader == ShaderKind::Decal;
}

float MaterialDesc::effectiveAlpha() const {
  // A missing "_Fade" counts as 1 and leaves the colour's alpha unchanged. Alpha 0.5 with "_Fade"
  // 0.5 gives 0.25; with "_Fade" 4 the product 2 is clamped to 1.
  return glm::clamp(colour.a * getFloat("_Fade", 1.0f), 0.0f, 1.0f);
}

MaterialParseResult parseMaterial(const nlohmann::json& json, std::string_view source) {
  MaterialParseResult result;
  if (!json.is_object()) {
    result.error = std::string(source) + ": a material must be a JSON object";
    return result;
  }
  // Fields collect in a local that moves into the result only after every key has parsed, so a
  // failed parse returns an error and no half-filled material.
  MaterialDesc m;
  for (const auto& [key, value] : json.items()) {
    result.error = parseField(key, value, source, m);
    if (!result.error.empty()) return result;
  }
  result.material = std::move(m);
  return result;
}

MaterialParseResult loadMaterialFile(const std::string& path) {
  const FileRead read = readRegularFile(path, FileLimit::kContent);
  if (!read.bytes) return {std::nullopt, path + ": material file " + read.error};
  // The false argument turns off parse exceptions; malformed text comes back as a discarded value,
  // which the next line tests for.
  nlohmann::json j = nlohmann::json::parse(*read.bytes, nullptr, false);
  if (j.is_discarded()) return {std::nullopt, path + ": not valid JSON"};
  return parseMaterial(j, path);
}

}  // namespace engine
