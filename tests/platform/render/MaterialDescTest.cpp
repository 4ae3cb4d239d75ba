/*
 * Checks how materials are read from JSON and how their named properties behave afterwards.
 * parseMaterial returns either a material or an error text, so tests look at the material first
 * and print the error when it is absent. The values it fills in then feed the derived results,
 * blended and effectiveAlpha. Named floats and texture offsets fall back to a default until they
 * are set, and a copied material keeps its own set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/MaterialDesc.h"

namespace engine {
namespace {

TEST(MaterialDesc, ReadsEveryFieldFromJson) {
  auto j = nlohmann::json::parse(R"({
    "shader": "fade", "color": "#ff800080",
    "pattern": {"kind": "brick", "color2": [0.1, 0.2, 0.3], "scale": 4, "strength": 0.5},
    "floats": {"_Fade": 0.25, "_Glossiness": 0.7},
    "textureOffsets": {"_MainTex": [0.5, 1.5]}, "texture": "textures/wall.png"})");
  auto r = parseMaterial(j, "materials/wall.json");
  ASSERT_TRUE(r.material) << r.error;
  const MaterialDesc& m = *r.material;
  EXPECT_EQ(m.shader, ShaderKind::Fade);
  // Hex digits are read as red, green, blue, alpha: in ff800080 both green and alpha are 80, or
  // 128 of 255.
  EXPECT_NEAR(m.colour.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(m.colour.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(m.pattern.kind, PatternKind::Brick);
  // The JSON gives only three numbers here, and the missing alpha becomes 1.
  EXPECT_EQ(m.pattern.colour2, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_FLOAT_EQ(m.pattern.scale, 4.0f);
  EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), 0.7f);
  EXPECT_EQ(m.getTextureOffset("_MainTex"), glm::vec2(0.5f, 1.5f));
  EXPECT_EQ(m.texture, "textures/wall.png");
  EXPECT_TRUE(m.blended());
  // Fade multiplies the colour's alpha instead of replacing it: 0.25 * 0.502 is about 0.125.
  EXPECT_NEAR(m.effectiveAlpha(), 0.25f * 128.0f / 255.0f, 1e-6f);
}

TEST(MaterialDesc, AMarkIsADecalDrawnBlendedWithItsTile) {
  // Only the shader and the pattern kind are given, so the other fields have to be optional.
  auto r = parseMaterial(nlohmann::json::parse(R"({"shader": "decal", "pattern": {"kind": "hole_metal"}})"),
                         "materials/weapons/hole.json");
  ASSERT_TRUE(r.material) << r.error;
  EXPECT_EQ(r.material->shader, ShaderKind::Decal);
  EXPECT_EQ(r.material->pattern.kind, PatternKind::HoleMetal);
  EXPECT_TRUE(r.material->blended());
}

TEST(MaterialDesc, BrokenJsonNamesTheFileAndField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Each entry breaks one thing: an unknown name, a wrong element count, a wrong type, or a root
  // that isn't an object. Nested fields are reported by dotted path. The key 'colour' is an error
  // in itself, because the accepted spelling is 'color' and a silently ignored key would hide the
  // typo.
  const Case cases[] = {
      {R"({"shader": "glow"})", "'shader'"},
      {R"({"color": [1, 0]})", "'color'"},
      {R"({"color": "#12345"})", "'color'"},
      {R"({"pattern": {"kind": "zigzag"}})", "'pattern.kind'"},
      {R"({"pattern": {"scale": "big"}})", "'pattern.scale'"},
      {R"({"floats": {"_Fade": "half"}})", "'floats._Fade'"},
      {R"({"textureOffsets": {"_MainTex": [1]}})", "'textureOffsets._MainTex'"},
      {R"({"colour": [1, 1, 1]})", "'colour'"},
      {R"([1, 2])", "JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = parseMaterial(nlohmann::json::parse(c.json), "materials/bad.json");
    EXPECT_FALSE(r.material);
    EXPECT_NE(r.error.find("materials/bad.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.field), std::string::npos) << r.error;
  }
  // A file that can't be opened is reported through the same error field, with its path, and not
  // by an exception.
  EXPECT_NE(loadMaterialFile("/nonexistent/m.json").error.find("/nonexistent/m.json"), std::string::npos);
}

TEST(MaterialDesc, NamedPropertiesDefaultAndCopiesAreIndependent) {
  MaterialDesc shared;
  // The fallback passed by the caller is returned without being stored, which the hasFloat check
  // after it confirms.
  EXPECT_FLOAT_EQ(shared.getFloat("_Fade", 1.0f), 1.0f);
  EXPECT_FALSE(shared.hasFloat("_Fade"));
  EXPECT_EQ(shared.getTextureOffset("_MainTex"), glm::vec2(0.0f));
  EXPECT_FLOAT_EQ(shared.effectiveAlpha(), 1.0f);
  MaterialDesc instance = shared;
  instance.setFloat("_Fade", 0.3f);
  // Setting a name again must replace the earlier value; a lookup that found a stale first entry
  // would return 0.3.
  instance.setFloat("_Fade", 0.4f);
  instance.setTextureOffset("_MainTex", {2.0f, 0.0f});
  EXPECT_FLOAT_EQ(instance.getFloat("_Fade"), 0.4f);
  EXPECT_FLOAT_EQ(instance.effectiveAlpha(), 0.4f);
  EXPECT_FALSE(shared.hasFloat("_Fade"));
  EXPECT_EQ(shared.getTextureOffset("_MainTex"), glm::vec2(0.0f));
  // The stored value may exceed 1; the clamp applies when the alpha is computed.
  instance.setFloat("_Fade", 3.0f);
  EXPECT_FLOAT_EQ(instance.effectiveAlpha(), 1.0f) << "alpha stays in range";
}

}  // namespace
}  // namespace engine
