#pragma once

namespace engine::shaders {

// Shader bodies without a #version line (GlProgram adds the dialect's prefix). Everything
// here must stay valid GLSL 330 core and GLSL ES 300.

inline constexpr int kMaxDirectionalLights = 4;
inline constexpr int kMaxPointLights = 16;
/// Point lights one object is lit by: the first of the frame's lights (nearest to the camera
/// first) whose reach touches it.
inline constexpr int kPointLightsPerObject = 4;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

/// Every shader body by name and stage, for tools that check them outside a GL context.
struct NamedShader {
  const char* name;
  bool fragment;
  const char* body;
};
extern const NamedShader kAllShaders[12];

}  // namespace engine::shaders
