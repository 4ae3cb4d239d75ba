// Renders a small scene through a real window (under Xvfb in CI) and checks coarse properties
// of the picture, never exact pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{1280, 720};
// Layers are bit numbers: a camera sees layer 8 when bit 1 << 8 is set in its culling mask.
constexpr uint8_t kWeaponLayer = 8;
constexpr uint8_t kHiddenLayer = 9;
// To the left of the scene, above it and in front of it, so the box's -x and -z faces are both in
// view. The tests compare the light on those two faces.
const glm::vec3 kEye{-2.6f, 2.0f, -3.6f};

// lookAtLH yields the world-to-camera matrix, while a camera view wants the camera's placement in
// the world, hence the inverse.
glm::mat4 cameraWorld() { return glm::inverse(glm::lookAtLH(kEye, glm::vec3(0.0f, 0.3f, 0.0f), glm::vec3(0, 1, 0))); }

// The frame's draw items point at the materials stored beside it. A scene must therefore be filled
// in place, not copied or moved afterwards, and must live until the frame has been rendered.
struct Scene {
  MaterialDesc boxMaterial, floorMaterial, weaponMaterial, hiddenMaterial, glassMaterial;
  FrameDesc frame;
  // The preset is written into an existing settings object, so a lambda called on the spot turns
  // that into an initial value for the emitter.
  ParticleEmitter smoke{[] {
    ParticleSettings s;
    particlePreset("explosion", s);
    return s;
  }()};
};

void buildScene(Scene& s, GlyphAtlas& atlas) {
  s.boxMaterial.colour = {0.85f, 0.85f, 0.85f, 1.0f};
  s.floorMaterial.colour = {0.45f, 0.45f, 0.45f, 1.0f};
  s.floorMaterial.pattern = {PatternKind::Checker, {0.3f, 0.3f, 0.3f, 1.0f}, 1.0f, 1.0f};
  s.weaponMaterial.shader = ShaderKind::Unlit;
  s.weaponMaterial.colour = {0.1f, 0.9f, 0.1f, 1.0f};
  s.hiddenMaterial.shader = ShaderKind::Unlit;
  s.hiddenMaterial.colour = {1.0f, 0.0f, 0.0f, 1.0f};
  s.glassMaterial.shader = ShaderKind::Fade;
  s.glassMaterial.colour = {0.2f, 0.4f, 1.0f, 1.0f};
  s.glassMaterial.setFloat("_Fade", 0.5f);

  FrameDesc& f = s.frame;
  CameraView main;
  main.world = cameraWorld();
  main.projection.fovY = 60.0f;
  // The main camera sees everything except the weapon and hidden layers, and the weapon camera
  // below sees the weapon layer alone. No mask includes the hidden layer explicitly.
  main.cullingMask = ~((1u << kWeaponLayer) | (1u << kHiddenLayer));
  main.clear = ClearFlags::Sky;
  // This camera keeps its default placement, and the green sphere is positioned relative to that
  // and not to the main view.
  CameraView weapon;
  weapon.depth = 1.0f;
  weapon.projection.fovY = 32.0f;
  weapon.cullingMask = 1u << kWeaponLayer;
  weapon.clear = ClearFlags::DepthOnly;
  // The renderer has to sort them. Drawn in list order, the main camera's sky clear would wipe out
  // the sphere the weapon camera had just drawn.
  f.cameras = {weapon, main};  // out of depth order on purpose

  LightDesc sun;
  sun.direction = glm::normalize(glm::vec3(1.0f, -0.35f, 0.15f));
  sun.intensity = 1.0f;
  LightDesc lamp;
  lamp.kind = LightKind::Point;
  lamp.position = {2.0f, 1.0f, -2.0f};
  lamp.colour = {1.0f, 0.6f, 0.3f};
  lamp.range = 4.0f;
  f.lights = {sun, lamp};
  f.environment.ambient = glm::vec3(0.15f);

  DrawItem box;
  box.shape = {MeshKind::Box, glm::vec3(1.5f)};
  box.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.75f, 0.0f));
  box.material = &s.boxMaterial;
  DrawItem floor;
  floor.shape = {MeshKind::Plane, glm::vec3(20.0f, 1.0f, 20.0f)};
  floor.material = &s.floorMaterial;
  DrawItem gun;  // only the weapon camera sees it; it sits straight ahead of the origin
  gun.shape = {MeshKind::Sphere, glm::vec3(0.3f)};
  gun.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.4f, -0.3f, 2.0f));
  gun.material = &s.weaponMaterial;
  gun.layer = kWeaponLayer;
  DrawItem hidden = box;  // no camera sees this layer
  // One percent larger than the grey box and in the same place, so if it were drawn it would cover
  // the box in red and the colour check on the lit face would notice.
  hidden.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.75f, 0.0f)) * glm::scale(glm::mat4(1.0f), glm::vec3(1.01f));
  hidden.material = &s.hiddenMaterial;
  hidden.layer = kHiddenLayer;
  DrawItem glass;
  glass.shape = {MeshKind::Capsule, glm::vec3(0.5f, 1.6f, 0.5f)};
  glass.world = glm::translate(glm::mat4(1.0f), glm::vec3(1.6f, 0.8f, -0.8f));
  glass.material = &s.glassMaterial;
  glass.outline = true;
  f.items = {box, floor, gun, hidden, glass};
  for (MeshKind k : {MeshKind::Cylinder, MeshKind::Ramp, MeshKind::Sphere}) {
    DrawItem d;
    d.shape = {k, glm::vec3(0.6f)};
    // The list holds five items before the loop and grows by one each turn, so size() - 5 counts
    // 0, 1, 2 and places the shapes at x = -1.8, -0.9 and 0.
    d.world = glm::translate(glm::mat4(1.0f), glm::vec3(-1.8f + 0.9f * static_cast<float>(f.items.size() - 5), 0.3f, 1.8f));
    d.material = &s.boxMaterial;
    f.items.push_back(d);
  }

  LineStrip tracer;
  tracer.points = {{-3.0f, 1.8f, 2.0f}, {3.0f, 1.2f, 2.0f}};
  tracer.startColour = tracer.endColour = {1.0f, 0.9f, 0.2f, 1.0f};
  tracer.additive = true;
  f.lines = {tracer};
  f.debugLines = {{{0, 0.01f, 0}, {0, 2.5f, 0}, {1, 0, 1, 1}}};
  s.smoke.place(glm::translate(glm::mat4(1.0f), glm::vec3(-1.5f, 2.5f, 2.0f)));
  s.smoke.emit(30);
  s.smoke.update(0.2f, glm::translate(glm::mat4(1.0f), glm::vec3(-1.5f, 2.5f, 2.0f)));
  // Billboards are gathered last, after the particles have been emitted and moved on by 0.2 s.
  s.smoke.appendBillboards(f.billboards, 0);

  f.overlay.quad({40.0f, 40.0f}, {260.0f, 70.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
  // Position and size in pixels from the top left: this panel covers x 40 to 560 and y 600 to 680.
  // The text checks scan just inside it, and the red quad above is sampled at (150, 75).
  f.overlay.quad({40.0f, 600.0f}, {520.0f, 80.0f}, {0.05f, 0.05f, 0.08f, 0.85f});
  f.overlay.text(atlas, "Gunfront 0123", {60.0f, 655.0f}, 48, {1.0f, 1.0f, 1.0f, 1.0f});
}

// Brightness from 0 to 1 of one pixel; the three weights add up to 1, so pure white gives 1.
// Pixels are four bytes each, row after row, and nothing checks the bounds, so x and y must lie
// inside the image.
float luminance(const TextureImage& img, int x, int y) {
  const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
  return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
}

glm::vec3 pixel(const TextureImage& img, int x, int y) {
  const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// Image coordinates (top row first) of a world point seen by the main camera.
glm::ivec2 project(const glm::vec3& world) {
  // The field of view and the aspect must match the main camera's, or the projected points land
  // beside what was drawn. The aspect here is 1280 / 720, about 1.78.
  Projection p;
  p.fovY = 60.0f;
  p.aspect = static_cast<float>(kSize.x) / static_cast<float>(kSize.y);
  glm::vec3 s = CameraMath::worldToScreen(cameraWorld(), p, glm::vec2(kSize), world);
  // Screen y counts up from the bottom while the image starts with its top row: a screen y of 0
  // becomes row 719.
  return {static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y)};
}

// Gives each test a window with a GL context of the dialect under test, plus an atlas and a
// renderer made in that context. The window has to come first, because the other two need a
// current context.
class RenderScreenshot : public ::testing::TestWithParam<GlDialect> {
 protected:
  void SetUp() override {
    WindowDesc desc;
    desc.width = kSize.x;
    desc.height = kSize.y;
    desc.resizable = false;
    desc.vsync = false;
    desc.dialect = GetParam();
    std::string error;
    window_ = Window::create(desc, &error);
    // A skip here keeps the test body from running but not TearDown, which then resets pointers
    // that are still null; that does nothing.
    if (!window_) GTEST_SKIP() << "no display for a GL window: " << error;
    // Readback and projection both assume kSize, so a display that scales the drawable would make
    // each sampled position wrong.
    ASSERT_EQ(window_->drawableSize(), kSize);
    atlas_ = GlyphAtlas::create(store_, GF_FONT_PATH, &error);
    ASSERT_TRUE(atlas_) << error;
    renderer_ = Renderer::create(GetParam(), store_, &error);
    ASSERT_TRUE(renderer_) << error;
  }
  void TearDown() override {
    // The renderer goes before the window, while the context that owns its GL objects still
    // exists.
    renderer_.reset();
    window_.reset();
  }

  TextureStore store_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_P(RenderScreenshot, LitBoxOverlayAndCamerasDraw) {
  Scene scene;
  buildScene(scene, *atlas_);
  renderer_->render(scene.frame, kSize);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // The picture is read before the swap, since the back buffer's contents are undefined after it.
  TextureImage shot = Screenshot::readBackBuffer(kSize);
  std::string name = GetParam() == GlDialect::Es300 ? "render_screenshot_es.png" : "render_screenshot.png";
  std::string error;
  ASSERT_TRUE(Screenshot::writePng(std::string(GF_BINARY_DIR) + "/" + name, shot, &error)) << error;
  window_->swap();

  double sum = 0.0;
  // Every eighth pixel both ways gives 160 x 90 = 14400 samples, the same number the sum is
  // divided by.
  for (int y = 0; y < kSize.y; y += 8)
    for (int x = 0; x < kSize.x; x += 8) sum += luminance(shot, x, y);
  EXPECT_GT(sum / ((kSize.x / 8) * (kSize.y / 8)), 0.15) << "picture is (nearly) black";

  // The sun travels towards +x: the box's -x face faces it, its -z face only grazes it.
  glm::ivec2 lit = project({-0.76f, 0.75f, 0.0f});
  // The box is 1.5 wide, so its faces lie at -0.75, and 0.76 is a hair outside both them and the
  // slightly larger hidden box at -0.7575. The sampled pixel then belongs to the nearest surface.
  glm::ivec2 grazed = project({0.0f, 0.75f, -0.76f});
  EXPECT_GT(luminance(shot, lit.x, lit.y), luminance(shot, grazed.x, grazed.y) + 0.2f);
  // The box is grey, so red and green should be almost equal; the red hidden box would push them
  // far apart.
  EXPECT_LT(pixel(shot, lit.x, lit.y).r - pixel(shot, lit.x, lit.y).g, 0.1f) << "layer nobody sees was drawn";

  // Overlay quad and text: the text box holds both white glyph pixels and dark background.
  glm::vec3 quad = pixel(shot, 150, 75);
  EXPECT_GT(quad.r, 0.8f);
  EXPECT_LT(quad.g, 0.3f);
  // The scan covers 510 x 70 = 35700 pixels. The two limits ask for enough glyph pixels to be text
  // and enough background that the box is not simply filled.
  int white = 0, dark = 0;
  for (int y = 605; y < 675; ++y)
    for (int x = 45; x < 555; ++x) {
      float l = luminance(shot, x, y);
      white += l > 0.85f;
      dark += l < 0.15f;
    }
  EXPECT_GT(white, 1500);
  EXPECT_GT(dark, 10000);

  // The weapon camera (depth 1, depth-only clear) draws its green sphere over the main view.
  int green = 0;
  for (int y = 0; y < kSize.y; y += 2)
    for (int x = 0; x < kSize.x; x += 2) {
      glm::vec3 c = pixel(shot, x, y);
      green += c.g > 0.8f && c.r < 0.2f && c.b < 0.2f;
    }
  // Only every second pixel is looked at in each direction, so 200 hits stand for about 800 pixels
  // of the sphere.
  EXPECT_GT(green, 200);
  EXPECT_GE(renderer_->stats().cameras, 2);
}

TEST_P(RenderScreenshot, KeyLightShadowDarkensTheFloorBehindABox) {
  MaterialDesc grey;
  grey.colour = {0.6f, 0.6f, 0.6f, 1.0f};
  FrameDesc f;
  CameraView cam;
  cam.world = cameraWorld();
  cam.projection.fovY = 60.0f;
  f.cameras = {cam};
  LightDesc sun;  // low, travelling towards +x: the box's shadow falls on the +x floor
  sun.direction = glm::normalize(glm::vec3(1.0f, -0.35f, 0.15f));
  f.lights = {sun};
  f.environment.ambient = glm::vec3(0.15f);
  DrawItem box;
  box.shape = {MeshKind::Box, glm::vec3(1.5f)};
  box.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.75f, 0.0f));
  box.material = &grey;
  DrawItem floor;
  floor.shape = {MeshKind::Plane, glm::vec3(20.0f, 1.0f, 20.0f)};
  floor.material = &grey;
  f.items = {box, floor};
  renderer_->render(f, kSize);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  TextureImage shot = Screenshot::readBackBuffer(kSize);
  window_->swap();
  // The light drops 0.35 for each unit of x, so the 1.5 high box throws a shadow about 4.3 long,
  // and x = 1.6 is well inside it. At z = -0.4 the camera still sees that spot past the box's
  // edge. The other point mirrors it on the sunny side.
  glm::ivec2 behind = project({1.6f, 0.0f, -0.4f});
  glm::ivec2 before = project({-1.6f, 0.0f, -0.4f});
  EXPECT_GT(luminance(shot, before.x, before.y), luminance(shot, behind.x, behind.y) + 0.15f);
  EXPECT_GT(renderer_->stats().shadowDrawCalls, 0);
}

TEST_P(RenderScreenshot, ThousandsOfPrimitivesDrawInFewCalls) {
  MaterialDesc materials[6];
  for (int i = 0; i < 6; ++i) {
    materials[i].colour = glm::vec4(0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f);
    // Five patterns for six materials: the first and last share a pattern and differ in colour
    // alone.
    materials[i].pattern.kind = static_cast<PatternKind>(i % 5);
  }
  FrameDesc f;
  CameraView cam;
  cam.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 20.0f, -60.0f));
  f.cameras = {cam};
  f.lights = {LightDesc{}};
  const MeshKind kinds[] = {MeshKind::Box, MeshKind::Ramp, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Plane};
  // Shapes repeat every 5 items and materials every 6, so all 30 pairs occur. One call per pair
  // would already break the limit of 10 below, which means items with different materials have to
  // share a call.
  for (int i = 0; i < 3000; ++i) {
    DrawItem d;
    d.shape = {kinds[i % 5], glm::vec3(1.0f + static_cast<float>(i % 7), 1.0f + static_cast<float>(i % 3), 2.0f)};
    // The whole-number division makes rows: 60 columns from x = -60 to 58 and 50 rows from z = 0
    // to 98.
    d.world = glm::translate(glm::mat4(1.0f), glm::vec3((i % 60) * 2.0f - 60.0f, 0.0f, (i / 60) * 2.0f));
    d.material = &materials[i % 6];
    f.items.push_back(d);
  }
  renderer_->render(f, kSize);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // The count is exact, so an item dropped or counted twice fails the test.
  EXPECT_EQ(renderer_->stats().instances, 3000);
  EXPECT_LE(renderer_->stats().drawCalls, 10);
}

// A wall face on: ribs on its left half shade in stripes under a side light where a plain
// half stays even, and a bullet hole lying exactly in the plain face shows its dark middle.
TEST_P(RenderScreenshot, SurfaceTilesShadeTheirReliefAndMarksLieOnTheSurface) {
  MaterialDesc ribbed, plain, hole;
  ribbed.colour = plain.colour = {0.6f, 0.6f, 0.6f, 1.0f};
  // The pattern's second colour equals the base colour, so any stripes in the picture come from
  // the light on the relief and not from paint.
  ribbed.pattern = {PatternKind::Ribs, {0.6f, 0.6f, 0.6f, 1.0f}, 1.0f, 0.0f};
  hole.shader = ShaderKind::Decal;
  hole.colour = {0.6f, 0.6f, 0.6f, 1.0f};
  hole.pattern.kind = PatternKind::HoleMetal;
  const glm::vec3 eye{0.0f, 1.0f, -3.0f};
  const glm::mat4 view = glm::inverse(glm::lookAtLH(eye, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 1, 0)));
  FrameDesc f;
  CameraView cam;
  cam.world = view;
  cam.projection.fovY = 60.0f;
  f.cameras = {cam};
  LightDesc sun;
  sun.direction = glm::normalize(glm::vec3(1.0f, -0.2f, 0.5f));
  f.lights = {sun};
  f.environment.ambient = glm::vec3(0.2f);
  // Each wall is 1.5 wide, so the ribbed one spans x = -1.55 to -0.05 and the plain one 0.05 to
  // 1.55. The scans further down stay within those limits.
  auto wall = [](const MaterialDesc* m, float x) {
    DrawItem d;
    d.shape = {MeshKind::Box, glm::vec3(1.5f, 2.0f, 0.2f)};
    d.world = glm::translate(glm::mat4(1.0f), glm::vec3(x, 1.0f, 0.1f));  // front face on z = 0
    d.material = m;
    return d;
  };
  DrawItem mark;
  mark.shape = {MeshKind::Quad, glm::vec3(0.4f, 0.4f, 1.0f)};
  // The mark sits at z = 0, the very plane of the wall's front face, so nothing but the decal's
  // own depth handling can bring it out.
  mark.world = glm::translate(glm::mat4(1.0f), glm::vec3(0.8f, 1.0f, 0.0f));
  mark.material = &hole;
  f.items = {wall(&ribbed, -0.8f), wall(&plain, 0.8f), mark};
  renderer_->render(f, kSize);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  TextureImage shot = Screenshot::readBackBuffer(kSize);
  window_->swap();
  Projection p;
  p.fovY = 60.0f;
  p.aspect = static_cast<float>(kSize.x) / static_cast<float>(kSize.y);
  // The same mapping as project(), but through this test's camera, which looks straight at the
  // wall.
  auto at = [&](const glm::vec3& world) {
    glm::vec3 sp = CameraMath::worldToScreen(view, p, glm::vec2(kSize), world);
    return glm::ivec2(static_cast<int>(sp.x), kSize.y - 1 - static_cast<int>(sp.y));
  };
  // Returns the brightest minus the darkest pixel along one image row. The start values 1 and 0
  // let the first pixel set both ends, so x0 has to lie left of x1: an empty range would return
  // -1. The row y = 1.6 passes above the hole, which reaches up to 1.2.
  auto spread = [&](float x0, float x1, float y) {
    float lo = 1.0f, hi = 0.0f;
    for (int x = at({x0, y, 0.0f}).x; x <= at({x1, y, 0.0f}).x; ++x) {
      float l = luminance(shot, x, at({x0, y, 0.0f}).y);
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    return hi - lo;
  };
  // Shading alone spreads the ribbed half by about 0.1; the tilted normals by several times that.
  EXPECT_GT(spread(-1.4f, -0.2f, 1.6f), 0.3f) << "ribs catch the light on one flank";
  EXPECT_LT(spread(0.2f, 1.4f, 1.6f), 0.03f) << "the plain half stays even";
  // Every pixel of the hole's middle is dark: the mark wins the depth test against the face it
  // lies in, not one pixel in two.
  glm::ivec2 centre = at({0.8f, 1.0f, 0.0f}), beside = at({0.8f, 1.5f, 0.0f});
  const float face = luminance(shot, beside.x, beside.y);
  int lit = 0;
  // A block of 7 x 7 pixels, small against a mark roughly 80 pixels wide at this distance. A pixel
  // counts as lit when it comes within 0.2 of the bare wall's brightness, and even one fails the
  // test.
  for (int y = centre.y - 3; y <= centre.y + 3; ++y)
    for (int x = centre.x - 3; x <= centre.x + 3; ++x) lit += luminance(shot, x, y) > face - 0.2f;
  EXPECT_EQ(lit, 0) << "the hole draws over the face it lies in";
}

// Tests of the suite are expanded at start-up, after all of them are registered, so the program
// cache test further down also runs in both dialects. The lambda gives each run a readable suffix.
INSTANTIATE_TEST_SUITE_P(Dialects, RenderScreenshot, ::testing::Values(GlDialect::Desktop330, GlDialect::Es300),
                         [](const auto& info) { return info.param == GlDialect::Es300 ? "Es300" : "Core330"; });

}  // namespace
}  // namespace engine

// The same kind of scene built from components and drawn by the engine's render phase.
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Checks the path from components to picture: objects in the world are turned into a frame by the
// engine's own render phase. It makes its window and engine itself, and the camera and sun repeat
// the placement used above so that the same points can be compared.
TEST(RenderModuleScreenshot, SceneFromComponentsDrawsInTheRenderPhase) {
  WindowDesc desc;
  desc.width = kSize.x;
  desc.height = kSize.y;
  desc.vsync = false;
  std::string error;
  auto window = Window::create(desc, &error);
  if (!window) GTEST_SKIP() << "no display for a GL window: " << error;
  Engine engine;
  RenderModule& render = engine.module<RenderModule>();
  render.attachWindow(window.get());

  GameObject* cam = engine.world().create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform()->setPosition(kEye);
  cam->transform()->lookAt({0.0f, 0.3f, 0.0f});
  cam->addComponent<Camera>();
  GameObject* sun = engine.world().create("Sun");
  sun->transform()->setForward(glm::normalize(glm::vec3(1.0f, -0.35f, 0.15f)));
  auto* light = sun->addComponent<Light>();
  light->type = LightKind::Directional;
  GameObject* box = engine.world().create("Box");
  box->transform()->setPosition({0.0f, 0.75f, 0.0f});
  auto* mr = box->addComponent<MeshRenderer>();
  mr->size = glm::vec3(1.5f);
  mr->material().setColor({0.85f, 0.85f, 0.85f, 1.0f});
  // The drawer is called while a frame is being drawn, so it asks for the atlas at that moment and
  // not when it is registered.
  render.addOverlayDrawer(0, [&](DrawList2D& overlay, const glm::ivec2&) {
    overlay.quad({40.0f, 600.0f}, {520.0f, 80.0f}, {0.05f, 0.05f, 0.08f, 1.0f});
    overlay.text(*render.glyphAtlas(), "Gunfront 0123", {60.0f, 655.0f}, 48, {1.0f, 1.0f, 1.0f, 1.0f});
  });

  engine.runFrames(2);
  ASSERT_GT(render.stats().drawCalls, 2);
  std::string path = std::string(GF_BINARY_DIR) + "/render_module_screenshot.png";
  // Both the file and the readback come before present(), while the back buffer still holds the
  // finished frame.
  ASSERT_TRUE(render.writeScreenshot(path));
  TextureImage shot = Screenshot::readBackBuffer(kSize);
  render.present();

  // project() assumes a vertical field of 60 degrees and the pose of kEye, so these points hold
  // only while the Camera component's untouched default agrees.
  glm::ivec2 lit = project({-0.76f, 0.75f, 0.0f});
  glm::ivec2 grazed = project({0.0f, 0.75f, -0.76f});
  EXPECT_GT(luminance(shot, lit.x, lit.y), luminance(shot, grazed.x, grazed.y) + 0.2f);
  int white = 0;
  for (int y = 605; y < 675; ++y)
    for (int x = 45; x < 555; ++x) white += luminance(shot, x, y) > 0.85f;
  EXPECT_GT(white, 1500);
  EXPECT_TRUE(std::filesystem::exists(path));
  // The module was handed a bare pointer, so it is detached while the window still exists.
  render.attachWindow(nullptr);
}

}  // namespace
}  // namespace engine

namespace engine::test {
namespace {

// Linked programs kept as the driver's binaries: the second build comes from the file, and a
// damaged, cut, emptied or foreign file is built from source again and written over.
TEST_P(RenderScreenshot, LinkedProgramsComeBackFromTheirCacheAndBadFilesAreRebuilt) {
  namespace fs = std::filesystem;
  // Each dialect has its own folder, emptied first, because the test counts files and one left by
  // another run would upset the count.
  const fs::path dir = fs::path(::testing::TempDir()) / ("programs_" + std::to_string(static_cast<int>(GetParam())));
  fs::remove_all(dir);
  const ProgramBinaryCache cache(dir);
  if (!cache.enabled()) GTEST_SKIP() << "the driver hands out no program binaries";
  const std::vector<std::pair<GLuint, const char*>> overlay = {{0, "aPosition"}, {1, "aUv"}, {2, "aColour"}};
  const std::vector<std::pair<GLuint, const char*>> line = {{0, "aPosition"}, {1, "aColour"}};
  // Builds one program and tells whether it came from the cache. The program is destroyed on
  // return, so a later hit must come from the folder. Inside the lambda `fs` is the fragment
  // source, not the filesystem alias.
  auto build = [&](const char* vs, const char* fs, const auto& attributes) {
    GlProgram p;
    std::string error;
    EXPECT_TRUE(p.build(GetParam(), vs, fs, attributes, error, &cache)) << error;
    EXPECT_NE(p.id(), 0u);
    return p.fromCache();
  };
  auto overlayFromCache = [&] { return build(shaders::kOverlayVertex, shaders::kOverlayFragment, overlay); };
  auto filesIn = [&] {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path());
    return out;
  };
  EXPECT_FALSE(overlayFromCache());
  const std::vector<fs::path> first = filesIn();
  ASSERT_EQ(first.size(), 1u);
  const fs::path overlayFile = first[0];
  EXPECT_TRUE(overlayFromCache());
  EXPECT_FALSE(build(shaders::kLineVertex, shaders::kLineFragment, line)) << "another program, another entry";
  const std::vector<fs::path> both = filesIn();
  ASSERT_EQ(both.size(), 2u);
  // Directory order is unspecified, so the line program's file is identified as the one that is
  // not the overlay's.
  const fs::path lineFile = both[0] == overlayFile ? both[1] : both[0];
  std::ifstream in(overlayFile, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // Half of the file, the right length with wrong contents, and nothing at all. Each round ends
  // with a good file written back, so the next kind of damage starts from a working entry.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string(good.size(), 'x'), std::string()}) {
    // The temporary stream is closed at the end of this statement, so the bad bytes are on disk
    // before the next build reads them.
    std::ofstream(overlayFile, std::ios::binary | std::ios::trunc) << bad;
    EXPECT_FALSE(overlayFromCache());
    EXPECT_TRUE(overlayFromCache()) << "written over";
  }
  // This file is intact, so a check for damage alone would accept it; it has to be refused because
  // it belongs to a different program.
  fs::copy_file(lineFile, overlayFile, fs::copy_options::overwrite_existing);
  EXPECT_FALSE(overlayFromCache()) << "another program's binary under the overlay's name";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
