#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// How a material is shaded and blended.
enum class ShaderKind : uint8_t {
  Lit,          // opaque, lit by the scene's lights
  Unlit,        // opaque, flat colour
  Transparent,  // lit, alpha blended, no depth write
  Fade,         // like Transparent; meant to be driven by the "_Fade" property
  Additive,     // unlit, added onto what is behind (flashes, tracers, sparks)
  Decal,        // lit, alpha blended, pulled towards the camera onto the surface below
};

/// Procedural surface tiles, generated once and sampled by the lit shader. Surface kinds tile
/// over the object in metres; the decal kinds cover a quad once and fade out at its border.
enum class PatternKind : uint8_t {
  None,
  Checker,
  Stripes,
  Noise,
  Brick,
  Panels,
  Rust,
  Concrete,
  Slabs,
  Oily,
  Asphalt,
  Ribs,
  Plate,
  Planks,
  HoleConcrete,  // first decal kind
  HoleMetal,
  HoleWood,
  Scorch,
  Blood,
};
constexpr int kPatternKindCount = static_cast<int>(PatternKind::Blood) + 1;
constexpr PatternKind kFirstDecalPattern = PatternKind::HoleConcrete;

std::optional<ShaderKind> shaderKindFromName(std::string_view name);
std::optional<PatternKind> patternKindFromName(std::string_view name);
/// The content name of a pattern kind ("none", "checker", ...).
const char* patternKindName(PatternKind kind);

/// A pattern blends the base colour towards `colour2`; `scale` is tiles per metre (decals
/// ignore it: their tile spans the quad).
struct PatternDesc {
  PatternKind kind = PatternKind::None;
  glm::vec4 colour2{0.0f, 0.0f, 0.0f, 1.0f};
  float scale = 1.0f;
  float strength = 1.0f;
};

/// Everything a material says about a surface. Floats and texture offsets are open-ended
/// named properties; the renderer reads "_Fade" (alpha factor), "_Glossiness" (0..1), "_Rim"
/// (rim light that keeps a lit body readable at distance and through fog),
/// "_Emission" (self-lit factor) and the "_MainTex" offset.
class MaterialDesc {
 public:
  ShaderKind shader = ShaderKind::Lit;
  glm::vec4 colour{1.0f};
  PatternDesc pattern;
  /// Content path of an image for the surface; empty for none.
  std::string texture;

  /// Named float, or `fallback` when the material has none of that name.
  float getFloat(std::string_view name, float fallback = 0.0f) const;
  void setFloat(std::string_view name, float value);
  bool hasFloat(std::string_view name) const;
  /// Offset of the named texture, zero when never set.
  glm::vec2 getTextureOffset(std::string_view name) const;
  void setTextureOffset(std::string_view name, const glm::vec2& offset);

  /// True for materials drawn after the opaque ones, sorted back to front.
  bool blended() const;
  /// Alpha after the "_Fade" factor.
  float effectiveAlpha() const;

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, glm::vec2, std::less<>>& textureOffsets() const { return offsets_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec2, std::less<>> offsets_;
};

/// Outcome of reading a material from content: the material, or a message naming the
/// source and the field at fault.
struct MaterialParseResult {
  std::optional<MaterialDesc> material;
  std::string error;
};

/// Reads a material from its JSON form:
/// {"shader": "lit", "color": [r, g, b, a], "pattern": {"kind": "checker", "color2": [...],
///  "scale": 2, "strength": 1}, "floats": {"_Fade": 1}, "textureOffsets": {"_MainTex": [0, 0]},
///  "texture": "textures/x.png"}. Every field is optional; unknown fields are errors.
MaterialParseResult parseMaterial(const nlohmann::json& json, std::string_view source);
/// Reads and parses a material file.
MaterialParseResult loadMaterialFile(const std::string& path);

}  // namespace engine
