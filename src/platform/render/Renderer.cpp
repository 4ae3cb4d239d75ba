/*
 * Draws a frame description with OpenGL. create builds the programs, buffers and shadow map;
 * render then takes the cameras in rising depth and lays the overlay over the result. For each
 * camera the items are batched, the lights picked, and the instances uploaded once, to be shared
 * by the shadow pass and the mesh passes. The passes hand GL state on to one another, so one that
 * changes culling, depth writing or blending has to set it back for the next. A current GL context
 * is needed throughout, destruction included.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/BillboardFade.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/ShaderSources.h"

namespace engine {

namespace {

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer.
const void* offsetPtr(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void setMat4(GlProgram& p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void setVec3(GlProgram& p, const char* name, const glm::vec3& v) { glUniform3fv(p.uniform(name), 1, glm::value_ptr(v)); }
void setVec4(GlProgram& p, const char* name, const glm::vec4& v) { glUniform4fv(p.uniform(name), 1, glm::value_ptr(v)); }

// Turns a viewport given in fractions of the window into pixels, cutting off the remainder: (0.5,
// 0, 0.5, 1) on 1281 by 720 gives x 640, y 0, width 640, height 720.
glm::ivec4 viewportPixels(const glm::vec4& frac, const glm::ivec2& size) {
  glm::vec2 s(size);
  glm::ivec4 r(static_cast<int>(frac.x * s.x), static_cast<int>(frac.y * s.y), static_cast<int>(frac.z * s.x),
               static_cast<int>(frac.w * s.y));
  // At least one pixel each way, because drawCamera divides by the height to get the aspect.
  r.z = std::max(r.z, 1);
  r.w = std::max(r.w, 1);
  return r;
}

// Beyond this distance the fog hides everything, lamps included.
float fogHorizon(const FogSettings& fog) {
  // The floor keeps a density of 0 from dividing by zero. A density of 0.01 gives a horizon of 560
  // for exponential fog and 240 for the squared kind.
  const float density = std::max(fog.density, 1e-4f);
  switch (fog.mode) {
    case FogMode::Linear: return fog.end;
    case FogMode::Exponential: return 5.6f / density;
    case FogMode::ExponentialSquared: return 2.4f / density;
    // Without fog the distance is so large that it rules out no light in practice.
    default: return 1e9f;
  }
}

// A single shadow map of this size covers a square of kShadowReach metres around the camera:
// enough for the lanes in front of the player, cheap enough for a software rasteriser.
constexpr int kShadowSize = 1024;
// One shadow texel covers 70 / 1024, about 0.068 metres; a longer reach without a larger map makes
// the shadow edges coarser.
constexpr float kShadowReach = 70.0f;
// Filmic exposure: lit colours through the curve land near their authored values mid-range.
constexpr float kExposure = 0.75f;

constexpr glm::vec3 kRimColour{1.0f, 0.86f, 0.62f};

// The weights add up to 1, so a grey of 0.5 has a luminance of 0.5.
float luminance(const glm::vec3& c) { return glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f)); }

// Marked bodies must stand out however dark the map: the rim grows as the scene's light falls
// (about 1.7 times at the refinery's night, none at noon).
float rimBoost(const glm::vec3& ambient, const std::vector<const LightDesc*>& dirs) {
  // Total light of 0.9 or more gives 1, 0.6 gives 1.5, and 0.45 or less gives the full 2. The
  // floor of 0.05 avoids a division by zero in a black scene.
  float light = luminance(ambient);
  for (const LightDesc* d : dirs) light += luminance(d->colour) * d->intensity;
  return glm::clamp(0.9f / std::max(light, 0.05f), 1.0f, 2.0f);
}

}  // namespace

Renderer::Renderer(const TextureStore& textures) : store_(textures) {}

Renderer::~Renderer() {
  meshes_.reset();
  textures_.reset();
  // GL skips the name 0 in these calls, so names that were never generated and are still 0 do no
  // harm.
  GLuint buffers[] = {instanceBuffer_, lineBuffer_, cornerBuffer_, billboardBuffer_, overlayBuffer_};
  glDeleteBuffers(5, buffers);
  GLuint vaos[] = {emptyVao_, lineVao_, billboardVao_, overlayVao_};
  glDeleteVertexArrays(4, vaos);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

// A renderer whose init fails is destroyed here, so the caller gets either a ready one or null.
// The error pointer may be null.
std::unique_ptr<Renderer> Renderer::create(GlDialect dialect, const TextureStore& textures, std::string* error,
                                           const std::filesystem::path& cacheDir) {
  std::unique_ptr<Renderer> r(new Renderer(textures));
  std::string err;
  if (!r->init(dialect, cacheDir, err)) {
    if (error) *error = err;
    return nullptr;
  }
  return r;
}

bool Renderer::init(GlDialect dialect, const std::filesystem::path& cacheDir, std::string& error) {
  using A = GlMeshCache::Attribute;
  struct Spec {
    GlProgram* program;
    const char* name;
    const char* vs;
    const char* fs;
    std::vector<std::pair<GLuint, const char*>> attributes;
  };
  // Mesh and shadow programs share the locations of their common attributes, since both draw
  // through the mesh cache's vertex arrays. The plain numbers of the line, billboard and overlay
  // programs must match those set in createBuffers and drawBillboards.
  const Spec specs[] = {
      {&meshProgram_, "mesh", shaders::kMeshVertex, shaders::kMeshFragment,
       {{A::Position, "aPosition"}, {A::Normal, "aNormal"}, {A::Uv, "aUv"}, {A::Model0, "iModel0"},
        {A::Model1, "iModel1"}, {A::Model2, "iModel2"}, {A::Model3, "iModel3"}, {A::Colour, "iColour"},
        {A::Colour2, "iColour2"}, {A::Pattern, "iPattern"}, {A::Surface, "iSurface"},
        {A::Lights, "iLights"}}},
      {&shadowProgram_, "shadow", shaders::kShadowVertex, shaders::kShadowFragment,
       {{A::Position, "aPosition"}, {A::Model0, "iModel0"}, {A::Model1, "iModel1"}, {A::Model2, "iModel2"},
        {A::Model3, "iModel3"}}},
      {&skyProgram_, "sky", shaders::kSkyVertex, shaders::kSkyFragment, {}},
      {&lineProgram_, "line", shaders::kLineVertex, shaders::kLineFragment, {{0, "aPosition"}, {1, "aColour"}}},
      {&billboardProgram_, "billboard", shaders::kBillboardVertex, shaders::kBillboardFragment,
       {{0, "aCorner"}, {1, "iPositionRotation"}, {2, "iSize"}, {3, "iColour"}}},
      {&overlayProgram_, "overlay", shaders::kOverlayVertex, shaders::kOverlayFragment,
       {{0, "aPosition"}, {1, "aUv"}, {2, "aColour"}}},
  };
  // An empty folder is passed on as it is: appending "programs" to it would give a relative path
  // and switch the cache on in the working directory.
  const ProgramBinaryCache programCache(cacheDir.empty() ? cacheDir : cacheDir / "programs");
  for (const auto& s : specs) {
    if (!s.program->build(dialect, s.vs, s.fs, s.attributes, error, &programCache)) {
      error = std::string(s.name) + " program: " + error;
      return false;
    }
  }
  // The order matters from here: the uniform lookup needs the linked mesh program, and the mesh
  // cache is handed the instance buffer that createBuffers makes.
  resolveLightUniforms();
  createBuffers();
  createShadowMap();
  meshes_ = std::make_unique<GlMeshCache>(instanceBuffer_);
  textures_ = std::make_unique<GlTextureCache>(store_);
  textures_->setTileCacheDirectory(cacheDir.empty() ? cacheDir : cacheDir / "tiles");
  return true;
}

// Looks the array elements up once, so no names such as "uDirColour[2]" have to be put together
// while drawing. The name buffer can be reused because each lookup is finished before the next one
// starts. An element the linker dropped gives -1, which glUniform ignores.
void Renderer::resolveLightUniforms() {
  char name[48];
  auto at = [&](const char* base, int i) {
    std::snprintf(name, sizeof name, "%s[%d]", base, i);
    return glGetUniformLocation(meshProgram_.id(), name);
  };
  for (int i = 0; i < shaders::kMaxDirectionalLights; ++i) {
    lightUniforms_.dirToLight[i] = at("uDirToLight", i);
    lightUniforms_.dirColour[i] = at("uDirColour", i);
  }
  for (int i = 0; i < shaders::kMaxPointLights; ++i) {
    lightUniforms_.pointPosRange[i] = at("uPointPosRange", i);
    lightUniforms_.pointColour[i] = at("uPointColour", i);
  }
}

void Renderer::createBuffers() {
  glGenBuffers(1, &instanceBuffer_);
  // Holds no attributes; the core profile still wants a vertex array bound for a draw, and drawSky
  // uses this one.
  glGenVertexArrays(1, &emptyVao_);

  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glEnableVertexAttribArray(0);
  // The vertex array records the buffer bound at this moment, so lineBuffer_ must be bound first.
  // Later uploads refill the same buffer and need no new pointers.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), offsetPtr(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex), offsetPtr(offsetof(LineVertex, colour)));

  glGenVertexArrays(1, &billboardVao_);
  glBindVertexArray(billboardVao_);
  // A unit square around the origin, its corners in the order a triangle fan needs.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Its attribute pointers are not set here, because drawBillboards moves them to the start of
  // each run.
  glGenBuffers(1, &billboardBuffer_);

  glGenVertexArrays(1, &overlayVao_);
  glBindVertexArray(overlayVao_);
  glGenBuffers(1, &overlayBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), offsetPtr(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), offsetPtr(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), offsetPtr(offsetof(Vertex2D, colour)));
  // Unbound so that later attribute calls cannot change the overlay's vertex array by accident.
  glBindVertexArray(0);
}

void Renderer::createShadowMap() {
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Nearest: hard edges suit the flat-shaded look, and a software rasteriser's filtered depth
  // compare costs a quarter of the frame.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup now returns the result of a comparison instead of a depth: it passes where the point
  // is no further from the light than the stored surface.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // There is no colour attachment, so drawing and reading colour are switched off; some GL
  // versions count the framebuffer as incomplete otherwise. The setting belongs to the framebuffer
  // bound above.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Renders the opaque batches from the light into the shadow map and leaves the matching lookup
// matrix in shadowMatrix_. The result becomes uShadowOn, so false keeps the mesh shader from using
// an old map.
bool Renderer::drawShadowMap(const LightDesc& key, const CameraState& cam) {
  if (batches_.opaque.empty() || !shadowFbo_) return false;
  glm::vec3 dir = glm::normalize(key.direction);
  // lookAt needs an up vector that is not parallel to the view, so a light within about 8 degrees
  // of vertical takes the x axis.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  // Centre the square ahead of the player, snapped to whole texels so edges do not crawl.
  glm::vec3 forward = cam.forward;
  // The step ahead is 0.3 * 70 = 21 metres for a level view and shrinks to nothing as the camera
  // looks straight up or down.
  glm::vec3 centre = cam.eye + glm::vec3(forward.x, 0.0f, forward.z) * (kShadowReach * 0.3f);
  // Only a rotation, with no camera position in it: the light's axes stay put while the camera
  // moves, which the snapping below relies on.
  glm::mat4 view = glm::lookAt(glm::vec3(0.0f), dir, up);
  glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.0f));
  const float half = kShadowReach * 0.5f, texel = kShadowReach / kShadowSize;
  // Rounds down to a multiple of the texel size: 10.0 is 146.29 texels, so it becomes 146 texels,
  // or about 9.98. The map thus moves in whole texels.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // The light's view looks down its -z; the depth range straddles the centre.
  glm::mat4 proj = glm::ortho(c.x - half, c.x + half, c.y - half, c.y + half, -c.z - 150.0f, -c.z + 150.0f);
  glm::mat4 lightViewProj = proj * view;
  // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth: -1 * 0.5 + 0.5 = 0.
  // The matrix is written column by column, so the last four values are the translation.
  const glm::mat4 bias(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f);
  shadowMatrix_ = bias * lightViewProj;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  // Depth writing has to be on for the clear as well, since glClear obeys the mask.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Only the faces turned to the light: the same nearest depths for closed shapes at half the
  // triangles. The light's view is right-handed, so those wind counter-clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, so that lit surfaces do not shadow themselves
  // through rounding.
  glPolygonOffset(1.5f, 3.0f);
  shadowProgram_.use();
  setMat4(shadowProgram_, "uViewProj", lightViewProj);
  for (const MeshBatch& b : batches_.opaque) {
    const GlMesh& mesh = meshes_->getCoarse(b.unit);
    // Bound before the instances, because attribute pointers are recorded in whichever vertex
    // array is bound.
    glBindVertexArray(mesh.vao);
    meshes_->bindInstances(b.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    // Counted apart from drawCalls, which leaves this pass out.
    ++stats_.shadowDrawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void Renderer::render(const FrameDesc& frame, const glm::ivec2& drawableSize) {
  // Reset before the size check, so a window without area reports zeros and not the counts of an
  // earlier frame.
  stats_ = {};
  if (drawableSize.x <= 0 || drawableSize.y <= 0) return;
  // Scissor and write masks limit glClear too, so state left over from earlier drawing must not
  // reach the clears below.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // With no camera nothing else would clear the window, and the overlay would be drawn over old
  // pixels.
  if (frame.cameras.empty()) {
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The frame is const, so indices are sorted instead of cameras. Equal depths keep their listed
  // order: depths 1, 0, 1 are drawn as 1, 0, 2.
  std::vector<size_t> order(frame.cameras.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });
  for (size_t i : order) drawCamera(frame, frame.cameras[i], drawableSize);
  drawOverlay(frame.overlay, drawableSize);
  glBindVertexArray(0);
  // Once the first picture (the splash) is up, the surface tiles are made ready behind it, so
  // the first frame that shows a patterned surface (the menu's, a level's) does not wait for them.
  if (framesRendered_++ == 1 && !textures_->surfaceTilesUploaded()) textures_->bindSurfaceTiles(GL_TEXTURE2);
}

void Renderer::clearCamera(const CameraView& camera, const glm::ivec4& vp) {
  // glClear ignores the viewport but obeys the scissor, which keeps the clear inside this camera's
  // rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  glDepthMask(GL_TRUE);
  GLbitfield bits = 0;
  if (camera.clear == ClearFlags::SolidColour || camera.clear == ClearFlags::Sky) {
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  // A mode that clears depth alone draws on top of the earlier cameras' picture without being
  // hidden by their depths.
  if (camera.clear != ClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
  if (bits) glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawCamera(const FrameDesc& frame, const CameraView& camera, const glm::ivec2& size) {
  glm::ivec4 vp = viewportPixels(camera.viewport, size);
  ++stats_.cameras;

  Projection proj = camera.projection;
  // The aspect follows the pixel rectangle and replaces the camera's own value: half of a 1280 by
  // 720 window is 640 by 720, about 0.89.
  proj.aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
  glm::mat4 view = CameraMath::view(camera.world);
  CameraState cam;
  cam.viewProj = CameraMath::projection(proj) * view;
  glm::mat4 inv = glm::inverse(view);
  cam.eye = glm::vec3(inv[3]);
  cam.right = glm::normalize(glm::vec3(inv[0]));
  cam.up = glm::normalize(glm::vec3(inv[1]));
  // Normalised, so that a scaled camera object does not lengthen the shadow map's step ahead.
  cam.forward = glm::normalize(glm::vec3(camera.world[2]));
  cam.mask = camera.cullingMask;

  DrawBatcher::build(frame.items, cam.mask, cam.eye, batches_);
  lights_.pick(frame.lights, cam.eye, fogHorizon(frame.environment.fog));
  // Comes before the upload, so that the instances reach the GPU with their lights assigned.
  lights_.assign(batches_.instances);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The whole store is specified anew for each camera, which lets the driver hand out fresh memory
  // while earlier draws still read the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batches_.instances.size() * sizeof(MeshInstance)),
               batches_.instances.data(), GL_STREAM_DRAW);
  // Only the world camera (the one clearing to the sky) casts the key light's shadows.
  const LightDesc* key = lights_.directional().empty() ? nullptr : lights_.directional().front();
  bool shadowed = camera.clear == ClearFlags::Sky && key && drawShadowMap(*key, cam);

  // Set after the shadow pass, which leaves its own 1024-pixel viewport behind.
  glViewport(vp.x, vp.y, vp.z, vp.w);
  clearCamera(camera, vp);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Our frame is left-handed, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  // Follows the shadow pass because it sends the shadowMatrix_ computed there.
  setMeshUniforms(frame, cam, shadowed);
  setBlend(BlendMode::Opaque);
  drawMeshBatches(batches_.opaque);
  // After the opaque meshes, so the depth test leaves the sky only the pixels they did not cover;
  // before the outlines, which draw without depth and would be painted over.
  if (camera.clear == ClearFlags::Sky) drawSky(frame.environment, key, glm::inverse(cam.viewProj));
  drawOutlines(vp);
  drawDecals();
  drawDebugLines(frame, cam);
  // From here on things are blended; they test depth, so the opaque depths must be complete by
  // now.
  drawMeshBatches(batches_.blended);
  drawRibbons(frame, cam);
  drawBillboards(frame, cam);
  // Leaves blending off and depth writing on for the next camera.
  setBlend(BlendMode::Opaque);
}

// The outlined objects mark the stencil; their hulls, pushed out along the normals, then draw
// only outside that mark, so the rim shows and nothing shows through transparent objects.
void Renderer::drawOutlines(const glm::ivec4& vp) {
  if (batches_.outlines.empty()) return;
  // Confines the stencil clear to this camera's rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  // The mark is written only where the depth test passes, so parts of the object hidden behind
  // others stay unmarked.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // The flag forces the outline width to 0, so the mark has the object's true shape and not that
  // of the swollen hull.
  drawMeshBatches(batches_.outlines, true);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, 1, 0xff);
  // The second pass reads the mark without changing it, so overlapping hulls do not cut into each
  // other.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  drawMeshBatches(batches_.outlines);
  glDisable(GL_STENCIL_TEST);
  setBlend(BlendMode::Opaque);
}

// Marks lie on their surfaces: pulled towards the camera in depth so they never fight them,
// tested against depth but not written, so they hide behind what stands in front.
void Renderer::drawDecals() {
  if (batches_.decals.empty()) return;
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative, where the shadow pass uses positive values: this moves the depth towards the viewer.
  glPolygonOffset(-1.0f, -4.0f);
  drawMeshBatches(batches_.decals);
  glDisable(GL_POLYGON_OFFSET_FILL);
  setBlend(BlendMode::Opaque);
}

// Draws one triangle without vertex data. It is tested against depth but not written, and depth
// writing and culling are put back at the end for the passes that follow.
void Renderer::drawSky(const RenderEnvironment& env, const LightDesc* sun, const glm::mat4& inverseViewProj) {
  glEnable(GL_DEPTH_TEST);
  // With LEQUAL a fragment on the far plane still passes against a cleared depth of 1.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  skyProgram_.use();
  setMat4(skyProgram_, "uInverseViewProj", inverseViewProj);
  setVec4(skyProgram_, "uTop", env.skyTop);
  setVec4(skyProgram_, "uHorizon", env.skyHorizon);
  setVec4(skyProgram_, "uBottom", env.skyBottom);
  // Light directions point the way the light travels, so the sun lies the opposite way. Without a
  // sun the vector is just a valid one, and the colour below is black.
  glm::vec3 toSun = sun ? -glm::normalize(sun->direction) : glm::vec3(0.0f, 1.0f, 0.0f);
  setVec3(skyProgram_, "uSunDirection", toSun);
  // The intensity is capped for the sky alone: a light of intensity 3 lights meshes threefold but
  // colours the sky as 1 would.
  setVec3(skyProgram_, "uSunColour", sun ? sun->colour * std::min(sun->intensity, 1.0f) : glm::vec3(0.0f));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Sets what stays the same for the camera's mesh passes. The values live in the program, so
// drawMeshBatches adds just what differs per batch.
void Renderer::setMeshUniforms(const FrameDesc& frame, const CameraState& cam, bool shadowed) {
  GlProgram& p = meshProgram_;
  p.use();
  setMat4(p, "uViewProj", cam.viewProj);
  setVec3(p, "uCameraPos", cam.eye);
  // Hemisphere ambient: the sky's tint from above, a darker bounce from the ground below.
  const RenderEnvironment& env = frame.environment;
  glm::vec3 ambient = env.ambient;
  // Dividing by the largest channel keeps the hue and drops the brightness: a sky top of (0.25,
  // 0.45, 0.8) becomes about (0.31, 0.56, 1). The 0.05 avoids dividing by zero for black.
  auto tint = [](const glm::vec4& c) { return glm::vec3(c) / std::max({c.r, c.g, c.b, 0.05f}); };
  // With that tint, red is mixed to 0.7 + 0.3 * 0.31 = 0.79, so an ambient red of 0.3 is sent as
  // 0.3 * 0.79 * 1.2, about 0.29.
  setVec3(p, "uAmbientSky", ambient * glm::mix(glm::vec3(1.0f), tint(env.skyTop), 0.3f) * 1.2f);
  setVec3(p, "uAmbientGround", ambient * glm::mix(glm::vec3(1.0f), tint(env.skyBottom), 0.4f) * 0.6f);
  glUniform1f(p.uniform("uExposure"), kExposure);
  setVec3(p, "uRimColour", kRimColour * rimBoost(ambient, lights_.directional()));
  glUniform1i(p.uniform("uShadowOn"), shadowed ? 1 : 0);
  setMat4(p, "uShadowMatrix", shadowMatrix_);
  // Set even when shadows are off: GL rejects a draw in which samplers of different types share a
  // unit. Unit 0 holds the batch's texture, 1 the shadow map and 2 the surface tiles.
  glUniform1i(p.uniform("uShadowMap"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Back to unit 0, which uTexture reads, before the batches bind their own textures.
  glActiveTexture(GL_TEXTURE0);
  const auto& dirs = lights_.directional();
  const auto& points = lights_.points();
  glUniform1i(p.uniform("uDirCount"), static_cast<GLint>(dirs.size()));
  for (size_t i = 0; i < dirs.size(); ++i) {
    glm::vec3 toLight = -glm::normalize(dirs[i]->direction);
    glUniform3fv(lightUniforms_.dirToLight[i], 1, glm::value_ptr(toLight));
    glm::vec3 c = dirs[i]->colour * dirs[i]->intensity;
    glUniform3fv(lightUniforms_.dirColour[i], 1, glm::value_ptr(c));
  }
  for (size_t i = 0; i < points.size(); ++i) {
    // The w component holds 1 / range², so a squared distance times w reaches 1 at the range: for
    // range 10, w is 0.01 and 100 * 0.01 = 1. The floor prevents a division by zero.
    const float range = std::max(points[i]->range, 0.01f);
    glm::vec4 pr(points[i]->position, 1.0f / (range * range));
    glUniform4fv(lightUniforms_.pointPosRange[i], 1, glm::value_ptr(pr));
    glm::vec3 c = points[i]->colour * points[i]->intensity;
    glUniform3fv(lightUniforms_.pointColour[i], 1, glm::value_ptr(c));
  }
  const FogSettings& fog = frame.environment.fog;
  // The enum goes over as its number, 0 for Off up to 3 for ExponentialSquared, so its order must
  // agree with the shader's.
  glUniform1i(p.uniform("uFogMode"), static_cast<GLint>(fog.mode));
  setVec4(p, "uFogColour", fog.colour);
  setVec3(p, "uFogParams", glm::vec3(fog.start, fog.end, fog.density));
  glUniform1i(p.uniform("uTexture"), 0);
  glUniform1i(p.uniform("uSurfaceTiles"), 2);
  glUniform1i(p.uniform("uFirstDecalKind"), static_cast<GLint>(kFirstDecalPattern));
  // The tiles are the dearest part of a first frame: a frame without a patterned surface (the
  // splash, a menu of flat panels) leaves them for the first one that has one.
  if (textures_->surfaceTilesUploaded() ||
      std::any_of(batches_.instances.begin(), batches_.instances.end(),
                  [](const MeshInstance& m) { return m.pattern.x >= 1.0f; }))
    textures_->bindSurfaceTiles(GL_TEXTURE2);
  glUniform1f(p.uniform("uOutlineWidth"), 0.0f);
}

// Sets blending and depth writing together. Opaque turns blending off and depth writing on, so the
// passes also use it as their reset.
void Renderer::setBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Additive leaves the background at full strength and adds to it. The alpha mode blends the
  // alpha channel by its own factors: 0.5 drawn over 1 gives 0.5 + 1 * 0.5 = 1, so an opaque
  // target stays opaque.
  if (mode == BlendMode::Additive)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws each batch with one instanced call, using the uniforms setMeshUniforms has set for this
// camera. With stencilOnly the hull is not pushed out; the stencil and colour state are the
// caller's job.
void Renderer::drawMeshBatches(const std::vector<MeshBatch>& batches, bool stencilOnly) {
  if (batches.empty()) return;
  meshProgram_.use();
  for (const MeshBatch& b : batches) {
    const GlMesh& mesh = meshes_->get(b.unit);
    glBindVertexArray(mesh.vao);
    meshes_->bindInstances(b.first);
    setBlend(b.blend);
    // Must follow setBlend, which turns depth writing back on for opaque batches.
    if (b.outlineWidth > 0.0f) glDepthMask(GL_FALSE);
    glUniform1f(meshProgram_.uniform("uOutlineWidth"), stencilOnly ? 0.0f : b.outlineWidth);
    glUniform1i(meshProgram_.uniform("uUseTexture"), b.texture != 0);
    textures_->bind(b.texture);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    ++stats_.drawCalls;
    // Counts instances per pass, so an outlined object adds to the total again in the stencil pass
    // and in the hull pass.
    stats_.instances += static_cast<int>(b.count);
  }
  // Back to 0, so that no later mesh is drawn swollen.
  glUniform1f(meshProgram_.uniform("uOutlineWidth"), 0.0f);
}

// Shared by ribbons and debug lines. Blending and culling are not set here, so the caller must
// have done that first.
void Renderer::drawLineVertices(const std::vector<LineVertex>& vertices, GLenum mode, const CameraState& cam) {
  if (vertices.empty()) return;
  lineProgram_.use();
  setMat4(lineProgram_, "uViewProj", cam.viewProj);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  ++stats_.drawCalls;
}

void Renderer::drawRibbons(const FrameDesc& frame, const CameraState& cam) {
  // A ribbon is flat and may turn either side to the camera, so neither side may be culled.
  glDisable(GL_CULL_FACE);
  // Alpha ribbons go first and additive ones second. A strip is kept if the bit of its layer is
  // set in the mask: layer 3 with mask 8 gives (8 >> 3) & 1 = 1.
  for (bool additive : {false, true}) {
    lineScratch_.clear();
    for (const auto& strip : frame.lines)
      if (strip.additive == additive && ((cam.mask >> (strip.layer & 31u)) & 1u))
        LineGeometry::appendRibbon(strip, cam.eye, lineScratch_);
    setBlend(additive ? BlendMode::Additive : BlendMode::Alpha);
    drawLineVertices(lineScratch_, GL_TRIANGLES, cam);
  }
  glEnable(GL_CULL_FACE);
}

void Renderer::drawDebugLines(const FrameDesc& frame, const CameraState& cam) {
  lineScratch_.clear();
  // Debug lines carry no layer test, so they appear in every camera.
  LineGeometry::appendDebug(frame.debugLines, lineScratch_);
  setBlend(BlendMode::Opaque);
  drawLineVertices(lineScratch_, GL_LINES, cam);
}

// Filters the billboards by layer, sorts them, drops those faded out near the eye, uploads the
// rest once and draws them in runs of equal texture and blending.
void Renderer::drawBillboards(const FrameDesc& frame, const CameraState& cam) {
  std::vector<const Billboard*> visible;
  for (const auto& b : frame.billboards)
    if ((cam.mask >> (b.layer & 31u)) & 1u) visible.push_back(&b);
  if (visible.empty()) return;
  // Blended ones back to front; additive ones after them, grouped by image, since adding
  // light does not depend on the order.
  std::stable_sort(visible.begin(), visible.end(), [&](const Billboard* a, const Billboard* b) {
    // True when only b is additive, which puts the alpha-blended ones in front of the additive
    // ones.
    if (a->additive != b->additive) return b->additive;
    if (a->additive) return a->texture < b->texture;
    // Squared distances give the same order as real ones and need no square root.
    return glm::dot(a->position - cam.eye, a->position - cam.eye) > glm::dot(b->position - cam.eye, b->position - cam.eye);
  });
  billboardScratch_.clear();
  // visible is compacted in step with billboardScratch_, so an index means the same billboard in
  // both. If the second of four has faded out, entries 0, 2 and 3 move to 0, 1 and 2. The run
  // search below relies on this.
  size_t kept = 0;
  for (const Billboard* b : visible) {
    // Faded out before they reach the eye: nothing fills the screen from up close.
    float fade = BillboardFade::nearCamera(glm::length(b->position - cam.eye), std::max(b->size.x, b->size.y));
    if (fade <= 0.0f) continue;
    glm::vec4 colour = b->colour;
    // Applied to a copy, because the frame is const and other cameras read the same billboard with
    // their own distance.
    colour.a *= fade;
    billboardScratch_.push_back({glm::vec4(b->position, b->rotation), b->size, colour});
    // kept never runs ahead of the loop, so no entry is overwritten before it has been read.
    visible[kept++] = b;
  }
  visible.resize(kept);
  if (visible.empty()) return;

  GlProgram& p = billboardProgram_;
  p.use();
  setMat4(p, "uViewProj", cam.viewProj);
  setVec3(p, "uCameraRight", cam.right);
  setVec3(p, "uCameraUp", cam.up);
  glUniform1i(p.uniform("uTexture"), 0);
  glBindVertexArray(billboardVao_);
  glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardScratch_.size() * sizeof(BillboardInstance)),
               billboardScratch_.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  size_t start = 0;
  // Only neighbours are joined, as the depth order must hold: blended textures A, A, B, A take
  // three draws, not two.
  while (start < visible.size()) {
    size_t end = start + 1;
    while (end < visible.size() && visible[end]->texture == visible[start]->texture &&
           visible[end]->additive == visible[start]->additive)
      ++end;
    // Each run starts at its own instance by moving the attribute pointers: a run beginning at
    // index 2 skips two instances in the buffer.
    size_t base = start * sizeof(BillboardInstance);
    GLsizei stride = sizeof(BillboardInstance);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(BillboardInstance, positionRotation)));
    // A divisor of 1 steps the attribute once per billboard; the corner in attribute 0 still steps
    // once per vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(BillboardInstance, size)));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(BillboardInstance, colour)));
    glVertexAttribDivisor(3, 1);
    setBlend(visible[start]->additive ? BlendMode::Additive : BlendMode::Alpha);
    glUniform1i(p.uniform("uUseTexture"), visible[start]->texture != 0);
    textures_->bind(visible[start]->texture);
    // Four corners as a fan make the two triangles of a quad, repeated for each billboard in the
    // run.
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(end - start));
    ++stats_.drawCalls;
    start = end;
  }
  glEnable(GL_CULL_FACE);
}

// Runs once after the cameras, over the whole window, so the viewport of the last camera has to be
// replaced.
void Renderer::drawOverlay(const DrawList2D& overlay, const glm::ivec2& size) {
  if (overlay.empty()) return;
  glViewport(0, 0, size.x, size.y);
  // Without depth the list order decides what covers what, so the commands must be drawn in
  // sequence.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  setBlend(BlendMode::Alpha);
  GlProgram& p = overlayProgram_;
  p.use();
  glUniform2f(p.uniform("uScreenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  glUniform1i(p.uniform("uTexture"), 0);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  const auto& v = overlay.vertices();
  // One upload serves all commands; each then draws its own range of vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex2D)), v.data(), GL_STREAM_DRAW);
  for (const auto& cmd : overlay.commands()) {
    textures_->bind(cmd.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cmd.firstVertex), static_cast<GLsizei>(cmd.vertexCount));
    ++stats_.drawCalls;
  }
  setBlend(BlendMode::Opaque);
  // Culling stays off here, since each camera turns it on again for itself.
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
