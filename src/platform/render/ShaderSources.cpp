/*
 * Holds the GLSL bodies of six draw passes as vertex and fragment pairs, then lists them in one
 * table by name and stage. Within a pair the fragment inputs must match the vertex outputs in name
 * and type, or the program does not link. The mesh pair shares the lighting work: ambient and fill
 * lights are summed per vertex, the key light, its shadow and the point lights per fragment. The
 * light array sizes 4 and 16 are literals in the GLSL and must be kept equal to
 * kMaxDirectionalLights and kMaxPointLights in the header.
 */
#include "platform/render/ShaderSources.h"

namespace engine::shaders {

// The normal shortcut holds while the model matrix is rotation times scale; shear would break it.
// With scale 2 on x, the normal's x is divided by 4 and multiplied back by 2, giving the required
// factor of 1/2. The outline width pushes vertices along that normal in world units. The shadow
// coordinate is taken 0.06 along the normal off the surface, which keeps a face from shadowing
// itself. The fill loop starts at 1 because light 0 is the key light, lit per fragment. Ambient is
// all sky at n.y = 1 and all ground at n.y = -1.
const char* const kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 iModel0;
in vec4 iModel1;
in vec4 iModel2;
in vec4 iModel3;
in vec4 iColour;
in vec4 iColour2;
in vec4 iPattern;   // kind, cells per metre, strength, emission
in vec4 iSurface;   // texture offset xy, glossiness, lit
in vec4 iLights;    // indices of the point lights touching this object, -1 for none

uniform mat4 uViewProj;
uniform float uOutlineWidth;
uniform mat4 uShadowMatrix;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirCount;
uniform vec3 uDirToLight[4];
uniform vec3 uDirColour[4];

out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vPatternPos;
out vec3 vLocalNormal;
out vec2 vUv;
flat out vec4 vColour;
flat out vec4 vColour2;
flat out vec4 vPattern;
flat out vec4 vSurface;
flat out ivec4 vLights;
// The light's projection is affine, so its map coordinate interpolates exactly.
out vec3 vShadowCoord;
flat out vec3 vAxisX;
flat out vec3 vAxisY;
flat out vec3 vAxisZ;
// Hemisphere ambient and the fill lights (soft terms that read the same per vertex); w: how far
// off the camera the vertex is, for the rim (0 within 6 m, 1 past 30 m).
out vec4 vAmbient;

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 scale = vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
  // Rotation times scale: the inverse transpose is the model over the squared scale, no inverse.
  vec3 n = normalize(mat3(model) * (aNormal / max(scale * scale, vec3(1e-8))));
  vec4 world = model * vec4(aPosition, 1.0);
  world.xyz += n * uOutlineWidth;
  // Patterns follow the object in metres, so they neither swim nor stretch with scale.
  vPatternPos = aPosition * scale;
  vLocalNormal = aNormal;
  vWorldPos = world.xyz;
  vNormal = n;
  vUv = aUv;
  vColour = iColour;
  vColour2 = iColour2;
  vPattern = iPattern;
  vSurface = iSurface;
  vLights = ivec4(iLights);
  vShadowCoord = (uShadowMatrix * vec4(world.xyz + n * 0.06, 1.0)).xyz;
  // The object's axes in the world: the frame the surface tile's relief tilts the normal in.
  vAxisX = iModel0.xyz / max(scale.x, 1e-6);
  vAxisY = iModel1.xyz / max(scale.y, 1e-6);
  vAxisZ = iModel2.xyz / max(scale.z, 1e-6);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  for (int i = 1; i < uDirCount; ++i) ambient += uDirColour[i] * max(dot(n, uDirToLight[i]), 0.0);
  vAmbient = vec4(ambient, smoothstep(6.0, 30.0, length(uCameraPos - world.xyz)));
  gl_Position = uViewProj * world;
}
)";

// surfaceColour() must run before shade(), since it fills gTile and gTilePlane for detailNormal().
// Relief bytes are centred on 128: 128 gives no tilt, 255 a tilt of 1. vSurface.w is both switch
// and strength: 0 is unlit, 1 lit, 1.5 lit with a rim of 0.5. Point light indices must be packed
// to the front, as the first negative one ends the loop. At range 10 and distance 5 the falloff is
// (1 - 25 * 0.01) squared, about 0.56. A fog factor of 1 means no fog; a rim-marked body at 0.5 is
// raised to 0.8. Unlit colour and emission bypass the filmic curve.
const char* const kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vPatternPos;
in vec3 vLocalNormal;
in vec2 vUv;
flat in vec4 vColour;
flat in vec4 vColour2;
flat in vec4 vPattern;
flat in vec4 vSurface;
flat in ivec4 vLights;
in vec3 vShadowCoord;
flat in vec3 vAxisX;
flat in vec3 vAxisY;
flat in vec3 vAxisZ;
in vec4 vAmbient;

uniform vec3 uCameraPos;
uniform highp sampler2DShadow uShadowMap;
uniform int uShadowOn;
uniform float uExposure;
uniform vec3 uRimColour;
uniform int uDirCount;
uniform vec3 uDirToLight[4];   // unit vectors towards each light
uniform vec3 uDirColour[4];
uniform vec4 uPointPosRange[16];   // position, 1 / range^2
uniform vec3 uPointColour[16];
uniform int uFogMode;
uniform vec4 uFogColour;
uniform vec3 uFogParams;   // start, end, density
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform mediump sampler2DArray uSurfaceTiles;  // layer = pattern kind - 1
uniform int uFirstDecalKind;

out vec4 fragColour;

// This fragment's texel of its surface tile (mask, shade, normal tilt), read once by
// surfaceColour() and reused for the relief; flat until then.
vec4 gTile = vec4(0.0, 0.5, 128.0 / 255.0, 128.0 / 255.0);
// The local plane the tile is laid on, found once by surfaceColour() for the relief too.
int gTilePlane = 1;

// Which local plane a tile is laid on: the one facing the normal's main axis; 3 for the
// curved sides of cylinders, spheres and capsules, which wrap it around the local y axis
// (flat faces have normals on an axis or, for ramps, in an axis plane).
int tilePlane() {
  vec3 an = abs(vLocalNormal);
  if (an.x > 0.002 && an.z > 0.002 && an.y < 0.95) return 3;
  return an.x > an.y && an.x > an.z ? 0 : (an.y > an.z ? 1 : 2);
}

vec2 patternCoords() {
  int plane = gTilePlane;
  vec2 p = plane == 0 ? vPatternPos.zy : (plane == 1 ? vPatternPos.xz : vPatternPos.xy);
  // Around a curved side in metres of arc, so the tile neither stretches nor breaks.
  if (plane == 3) p = vec2(atan(vPatternPos.z, vPatternPos.x) * length(vPatternPos.xz), vPatternPos.y);
  return p * vPattern.y + vSurface.xy;
}

// Base colour after the surface tile: surfaces blend towards colour2 and take the tile's
// shading; decals cover their quad once, their coverage in alpha.
vec4 surfaceColour(int kind) {
  if (kind == 0) return vColour;
  bool decal = kind >= uFirstDecalKind;
  gTilePlane = tilePlane();
  gTile = texture(uSurfaceTiles, vec3(decal ? vUv : patternCoords(), float(kind - 1)));
  float shade = gTile.g * 2.0;
  if (decal) return vec4(vColour.rgb * shade, vColour.a * gTile.r);
  vec4 base = mix(vColour, vColour2, clamp(gTile.r * vPattern.z, 0.0, 1.0));
  return vec4(base.rgb * shade, base.a);
}

// Tilts the normal by the tile's relief (ribs, seams, mortar) along the tile's u and v.
vec3 detailNormal(vec3 n) {
  if (vPattern.x < 0.5) return n;
  vec2 tilt = (gTile.ba * 255.0 - 128.0) / 127.0;
  int plane = gTilePlane;
  vec3 u = plane == 0 ? vAxisZ : vAxisX;
  vec3 v = plane == 1 ? vAxisZ : vAxisY;
  if (plane == 3) u = normalize(vAxisZ * vPatternPos.x - vAxisX * vPatternPos.z);
  return normalize(n + u * tilt.x + v * tilt.y);
}

// Key light visibility: one fitted map, fading out at its border.
float keyShadow() {
  if (uShadowOn == 0) return 1.0;
  vec3 sc = vShadowCoord;
  vec2 edge = abs(sc.xy * 2.0 - 1.0);
  float fade = smoothstep(0.85, 1.0, max(edge.x, edge.y));
  if (fade >= 1.0 || sc.z >= 1.0) return 1.0;
  return mix(texture(uShadowMap, sc), 1.0, fade);
}

// Filmic curve (a fitted ACES response) for the lit colour.
vec3 filmic(vec3 x) {
  x *= uExposure;
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

// Schlick's rational stand-in for pow(x, n): one divide instead of a log and an exp per pixel.
float specularPower(float x, float n) {
  return x / (n - n * x + x);
}

vec3 shade(vec3 albedo) {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  n = detailNormal(n);
  vec3 light = vAmbient.rgb;
  vec3 spec = vec3(0.0);
  vec3 toEye = normalize(uCameraPos - vWorldPos);
  if (uDirCount > 0) {
    // The key light casts the shadows and the one highlight; the fills only brighten.
    vec3 l = uDirToLight[0];
    float ndl = max(dot(n, l), 0.0);
    // Faces turned from the key are dark already: no map lookup, no highlight for them.
    if (ndl > 0.0) {
      float lit = keyShadow();
      float gloss = vSurface.z;
      float x = max(dot(n, normalize(l + toEye)), 0.0);
      spec = uDirColour[0] * (specularPower(x, mix(4.0, 96.0, gloss)) * gloss * lit);
      light += uDirColour[0] * (ndl * lit);
    }
  }
  for (int k = 0; k < 4; ++k) {
    int i = vLights[k];
    if (i < 0) break;
    vec3 d = uPointPosRange[i].xyz - vWorldPos;
    float d2 = max(dot(d, d), 1e-6);
    // Bright near the lamp, easing to nothing at its range; w holds 1 / range^2.
    float fall = clamp(1.0 - d2 * uPointPosRange[i].w, 0.0, 1.0);
    float ndl = max(dot(n, d) * inversesqrt(d2), 0.0);
    light += uPointColour[i] * (ndl * fall * fall);
  }
  // Marked bodies (enemies) get a rim that grows with distance, so they stand off any ground.
  float rim = vSurface.w - 1.0;
  vec3 rimLight = vec3(0.0);
  if (rim > 0.0) {
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    edge *= edge;
    // Far off a body is a few pixels, so a flat lift joins the rim there.
    float far = vAmbient.w;
    rimLight = uRimColour * rim * (edge * mix(0.35, 0.9, far) + 0.3 * far);
  }
  return filmic(albedo * light + spec) + rimLight;
}

float fogFactor() {
  if (uFogMode == 0) return 1.0;
  float d = length(uCameraPos - vWorldPos);
  if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
  float x = uFogParams.z * d;
  return uFogMode == 2 ? exp(-x) : exp(-x * x);
}

void main() {
  vec4 base = surfaceColour(int(vPattern.x + 0.5));
  if (uUseTexture != 0) base *= texture(uTexture, vUv + vSurface.xy);
  vec3 colour = vSurface.w > 0.5 ? shade(base.rgb) : base.rgb;
  colour += base.rgb * vPattern.w;
  // Rim-marked bodies cut through most of the fog.
  float fog = fogFactor();
  if (vSurface.w > 1.0) fog = mix(fog, 1.0, 0.6);
  colour = mix(uFogColour.rgb, colour, fog);
  fragColour = vec4(colour, base.a);
}
)";

// Needs no vertex attributes: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
// 3), which cover the whole screen. The depth comes out as exactly 1, so against a buffer cleared
// to 1 the depth test has to accept equal values. The near and far points are divided by w before
// they are subtracted, because the inverse projection returns homogeneous points. The direction is
// left unnormalised here; normalising per vertex would spoil its linear interpolation.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
  // One triangle covering the screen on the far plane: drawn after the opaque meshes, it only
  // shades the pixels they left. The view ray is linear across the screen, so it interpolates.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 a = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDirection = b.xyz / b.w - a.xyz / a.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Powers below 1 make the colour leave the horizon quickly: at y = 0.25 the sky is already about
// 0.44 of the way to uTop. y = 0 takes the second branch and gives the plain horizon colour. The
// sun is a disc with a soft edge between cosines 0.9990 and 0.9994, roughly 2.6 to 2 degrees from
// its centre, plus a tight glow of s to the 24th and a wide one of s to the 4th. uSunDirection
// must have unit length or these thresholds shift. The step cuts the sun off just below the
// horizon.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
  vec3 dir = normalize(vDirection);
  float y = dir.y;
  vec4 c = y > 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uBottom, pow(-y, 0.4));
  // Disc and glow from products, not pow: this runs for every sky pixel.
  float s = max(dot(dir, uSunDirection), 0.0);
  float s4 = s * s;
  s4 *= s4;
  float s16 = s4 * s4;
  s16 *= s16;
  vec3 sun = uSunColour * (smoothstep(0.9990, 0.9994, s) * 2.0 + s16 * s4 * s4 * 0.35 + s4 * 0.1);
  fragColour = vec4(c.rgb + sun * step(-0.02, y), 1.0);
}
)";

// Vertices arrive in world space, so one matrix places them and no per-object transform applies.
const char* const kLineVertex = R"(
in vec3 aPosition;
in vec4 aColour;
uniform mat4 uViewProj;
out vec4 vColour;
void main() {
  vColour = aColour;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Alpha is passed through untouched, so any fading must already be in the vertex colours.
const char* const kLineFragment = R"(
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Corners run from -0.5 to 0.5, which is why adding 0.5 yields the texture coordinate; v is then
// flipped so that the image's first row lands at the top. Size is applied before rotation, so a
// non-square quad turns rigidly instead of shearing: corner (0.5, 0.5) with size (2, 1) becomes
// (1, 0.5), and at 90 degrees (-0.5, 1). The offset is built from the camera's right and up
// vectors, so the quads lie parallel to the view plane.
const char* const kBillboardVertex = R"(
in vec2 aCorner;
in vec4 iPositionRotation;  // xyz, degrees about the view axis
in vec2 iSize;
in vec4 iColour;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColour;
void main() {
  float a = radians(iPositionRotation.w);
  vec2 c = aCorner * iSize;
  vec2 r = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a));
  vec3 world = iPositionRotation.xyz + uCameraRight * r.x + uCameraUp * r.y;
  vUv = aCorner + 0.5;
  vUv.y = 1.0 - vUv.y;
  vColour = iColour;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Without a texture the alpha falls as 1 - d * d, with d = 0 at the centre and 1 at the middle of
// an edge: halfway out it is 0.75. The quad's corners have d above 1 and clamp to 0, which makes
// the spot round. Nearly invisible fragments are discarded, so they touch neither colour nor
// depth.
const char* const kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uUseTexture;
out vec4 fragColour;
void main() {
  vec4 c = vColour;
  if (uUseTexture != 0) {
    c *= texture(uTexture, vUv);
  } else {
    float d = length(vUv - 0.5) * 2.0;
    c.a *= clamp(1.0 - d * d, 0.0, 1.0);
  }
  if (c.a <= 0.002) discard;
  fragColour = c;
}
)";

// Positions are pixels from the top left corner, with y pointing down. On a 1280 by 720 screen,
// (640, 180) becomes (0, 0.5) in clip space. uScreenSize must be non-zero on both axes because it
// divides.
const char* const kOverlayVertex = R"(
in vec2 aPosition;
in vec2 aUv;
in vec4 aColour;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  vec2 ndc = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// The texture is sampled unconditionally, so plain coloured shapes need a white texture bound to
// keep their vertex colour.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = vColour * texture(uTexture, vUv); }
)";

// Builds the model matrix from the same four columns as the mesh pass, so casters line up with the
// drawn objects. The outline width and the 0.06 normal offset have no counterpart here; the offset
// belongs to the lookup.
const char* const kShadowVertex = R"(
in vec3 aPosition;
in vec4 iModel0;
in vec4 iModel1;
in vec4 iModel2;
in vec4 iModel3;
uniform mat4 uViewProj;
void main() {
  gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// Depth comes from the rasterised position, so the constant colour carries no information. Nothing
// is discarded, so a triangle casts its full shape whatever its colour or alpha.
const char* const kShadowFragment = R"(
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// The length 12 is repeated in the header's declaration, so a new pass must change both and add a
// vertex and a fragment row. The header's extern declarations also give these constants external
// linkage, which a namespace-scope const lacks by default.
const NamedShader kAllShaders[12] = {
    {"shadow", false, kShadowVertex},      {"shadow", true, kShadowFragment},
    {"mesh", false, kMeshVertex},          {"mesh", true, kMeshFragment},
    {"sky", false, kSkyVertex},            {"sky", true, kSkyFragment},
    {"line", false, kLineVertex},          {"line", true, kLineFragment},
    {"billboard", false, kBillboardVertex}, {"billboard", true, kBillboardFragment},
    {"overlay", false, kOverlayVertex},    {"overlay", true, kOverlayFragment},
};

}  // namespace engine::shaders
