/*
 * Drives render components in an engine without a window and checks the FrameDesc they produce.
 * Each test builds objects in code or loads them from JSON, lets game time run where needed, then
 * calls frame() to collect what would be drawn. The fixture gives the engine a temporary content
 * directory, which writeFile() fills with materials before a load refers to them. The last test
 * covers what the render module does when there is nothing to draw to.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteBillboard.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

class RenderComponents : public EngineFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files. dir_ has
    // to be set before the base SetUp, because config() hands it out as the content directory.
    dir_ = std::filesystem::temp_directory_path() / ("gf_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "materials");
    EngineFixture::SetUp();
  }
  EngineConfig config() const override {
    EngineConfig c = EngineFixture::config();
    c.contentDir = dir_;
    return c;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string writeFile(const std::string& name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be loaded straight away. The returned path is relative to the content directory.
    std::ofstream(dir_ / "materials" / name) << text;
    return "materials/" + name;
  }
  // Collects the current state of the components into a fresh description on each call, so a
  // change to a component shows up in the next call without running a frame.
  FrameDesc frame() {
    FrameDesc f;
    RenderModule::current().buildFrame(f);
    return f;
  }
  std::filesystem::path dir_;
};

TEST_F(RenderComponents, RendererMaterialCopiesAreIndependentOfTheSharedAsset) {
  std::string mat = writeFile("wall.json", R"({"shader": "fade", "color": [1, 0, 0, 1], "floats": {"_Fade": 1}})");
  auto roots = loadJson(R"({"objects": [
    {"id": 1, "name": "A", "components": [{"type": "MeshRenderer", "fields": {"mesh": "ramp", "size": [1, 2, 3], "material": ")" +
                        mat + R"("}}]},
    {"id": 2, "name": "B", "components": [{"type": "MeshRenderer", "fields": {"material": ")" + mat + R"("}}]}]})");
  auto* a = roots[0]->getComponent<MeshRenderer>();
  auto* b = roots[1]->getComponent<MeshRenderer>();
  ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "one asset per path";
  EXPECT_EQ(a->shape(), (MeshShape{MeshKind::Ramp, {1, 2, 3}}));

  // material() gives A a copy of its own, so the 0.25 stays with A while the shared asset, and B
  // with it, keeps the 1 from the file.
  a->material().setFloat("_Fade", 0.25f);
  EXPECT_FLOAT_EQ(a->material().getFloat("_Fade"), 0.25f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->getFloat("_Fade"), 1.0f);
  b->sharedMaterial()->setTextureOffset("_MainTex", {0.5f, 0.0f});  // shared: reaches B, not A's copy
  EXPECT_EQ(a->material().getTextureOffset("_MainTex"), Vec2(0.0f));

  FrameDesc f = frame();
  ASSERT_EQ(f.items.size(), 2u);
  // A's item comes first. Its colour has alpha 1, so the effective alpha is the fade value itself,
  // 0.25.
  EXPECT_FLOAT_EQ(f.items[0].material->effectiveAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(f.items[1].material->effectiveAlpha(), 1.0f);
  EXPECT_EQ(f.items[1].material->getTextureOffset("_MainTex"), glm::vec2(0.5f, 0.0f));
}

TEST_F(RenderComponents, BrokenMaterialStopsTheLoadNamingFileAndField) {
  std::string mat = writeFile("bad.json", R"({"shader": "lit", "pattern": {"kind": "plaid"}})");
  // The load must throw ContentError; any other exception passes this catch and fails the test.
  // The message has to hold both the file name and the dotted path of the field.
  try {
    loadJson(R"({"objects": [{"id": 1, "name": "Wall", "components": [{"type": "MeshRenderer", "fields": {"material": ")" + mat +
             R"("}}]}]})");
    FAIL() << "loaded a broken material";
  } catch (const ContentError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
    EXPECT_NE(what.find("pattern.kind"), std::string::npos) << what;
  }
}

TEST_F(RenderComponents, ParticlesLiveInGameTimeWithoutAWindow) {
  GameObject* go = create("Smoke");
  // The object is inactive while the component is added and set up. On an active object the
  // emitter would start playing at once, before playOnAwake could be cleared.
  go->setActive(false);
  auto* ps = go->addComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ASSERT_TRUE(ps->usePreset("blood"));
  EXPECT_FALSE(ps->usePreset("confetti"));
  go->setActive(true);
  EXPECT_FALSE(ps->isPlaying());
  // emit() adds particles directly, even though the emitter is not playing.
  ps->emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  engine().clock().setTimeScale(0.0f);
  seconds(2.0f);
  EXPECT_EQ(ps->particleCount(), 5) << "stopped time holds the particles";
  engine().clock().setTimeScale(1.0f);
  // Lifetimes vary between particles, so the wait is the longest possible one plus a small margin;
  // after that none may be left.
  seconds(ps->startLifetimeMax + 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->play();
  EXPECT_TRUE(ps->isPlaying());
  frames(1);
  EXPECT_EQ(ps->particleCount(), ps->burstCount);
  // One billboard per live particle reaches the frame.
  EXPECT_EQ(frame().billboards.size(), static_cast<size_t>(ps->burstCount));
  // The last particle may be born at the end of the duration and then live for the longest
  // lifetime, hence the sum of both.
  seconds(ps->duration + ps->startLifetimeMax + 0.1f);
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  frames(1);
  go->setActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0) << "a hidden emitter drops its particles";
  EXPECT_TRUE(frame().billboards.empty());
}

TEST_F(RenderComponents, EmittersPlayOnEnableUnlessToldNot) {
  auto* looping = create("Rain")->addComponent<ParticleSystem>();
  EXPECT_TRUE(looping->isPlaying());
  seconds(1.0f);
  EXPECT_GT(looping->particleCount(), 0);
  // stop() ends the playing state but leaves the living particles to run out, which is why
  // isPlaying() is false while isAlive() is still true.
  looping->stop();
  EXPECT_FALSE(looping->isPlaying());
  EXPECT_TRUE(looping->isAlive());
  auto roots = loadJson(R"({"objects": [{"id": 1, "name": "Dust", "components": [{"type": "ParticleSystem",
      "fields": {"preset": "dust", "playOnAwake": false}}]}]})");
  auto* dust = roots[0]->getComponent<ParticleSystem>();
  EXPECT_FALSE(dust->isPlaying());
  // playOnAwake false holds back playing but not the preset: the shape already comes from it.
  EXPECT_EQ(dust->shape, EmitterShape::Hemisphere) << "the preset was applied on wake";
}

TEST_F(RenderComponents, CamerasKeepTheirOwnFieldOfViewDepthAndMask) {
  // Without a window the screen size has to be given. 800 by 600 yields the aspect of 4:3 and the
  // screen centre at (400, 300) used below.
  RenderModule::current().setHeadlessScreenSize({800, 600});
  GameObject* mainGo = create("Main Camera");
  mainGo->setTag("MainCamera");
  auto* mainCam = mainGo->addComponent<Camera>();
  mainCam->fieldOfView = 65.0f;
  GameObject* weaponGo = create("Weapon Camera");
  weaponGo->transform()->setParent(mainGo->transform());
  auto* weaponCam = weaponGo->addComponent<Camera>();
  weaponCam->fieldOfView = 32.0f;
  weaponCam->depth = 1.0f;
  weaponCam->cullingMask = 1 << 8;
  weaponCam->clearFlags = ClearFlags::DepthOnly;

  EXPECT_EQ(Camera::main(), mainCam);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  mainCam->fieldOfView = 45.0f;  // aiming narrows both views
  weaponCam->fieldOfView = 20.0f;
  // The fields are read when the frame is built, so the narrowed angles of 45 and 20 arrive and
  // not the first ones.
  FrameDesc f = frame();
  ASSERT_EQ(f.cameras.size(), 2u);
  EXPECT_FLOAT_EQ(f.cameras[0].projection.fovY, 45.0f);
  EXPECT_FLOAT_EQ(f.cameras[1].projection.fovY, 20.0f);
  EXPECT_EQ(f.cameras[1].cullingMask, 1u << 8);
  EXPECT_EQ(f.cameras[1].clear, ClearFlags::DepthOnly);
  EXPECT_FLOAT_EQ(f.cameras[0].projection.aspect, 800.0f / 600.0f);

  mainGo->transform()->setPosition({0, 0, -10});
  // The camera stands at z -10 and looks along +z, so the origin lands in the middle of the screen
  // with its distance, 10, in z. The ray through the same pixel must lead back along +z.
  Vec3 s = mainCam->worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 400.0f, 1e-3f);
  EXPECT_NEAR(s.y, 300.0f, 1e-3f);
  EXPECT_NEAR(s.z, 10.0f, 1e-4f);
  Ray r = mainCam->screenPointToRay({400.0f, 300.0f});
  EXPECT_NEAR(r.direction.z, 1.0f, 1e-5f);

  // Hiding the parent takes the child camera out of the frame too, and Camera::main() then has
  // nothing to return.
  mainGo->setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(frame().cameras.size(), 0u) << "the weapon camera is a child of the hidden one";
}

TEST_F(RenderComponents, OutlineLightsLinesAndSettingsReachTheFrame) {
  GameObject* enemy = create("Enemy");
  GameObject* body = create("Body");
  body->transform()->setParent(enemy->transform());
  body->setLayer(14);
  body->addComponent<MeshRenderer>();
  // The outline sits on the parent while the renderer sits on the child, so it has to reach down
  // the hierarchy.
  auto* outline = enemy->addComponent<Outline>();
  outline->setEnabled(false);
  EXPECT_FALSE(frame().items.at(0).outline);
  outline->setEnabled(true);
  FrameDesc f = frame();
  EXPECT_TRUE(f.items.at(0).outline);
  EXPECT_EQ(f.items.at(0).layer, 14);
  EXPECT_EQ(f.items.at(0).material, nullptr) << "no material draws the default";

  GameObject* sun = create("Sun");
  // Turning 90 degrees about x tips the forward axis from (0, 0, 1) to (0, -1, 0), straight down.
  sun->transform()->setEulerAngles({90, 0, 0});
  auto* light = sun->addComponent<Light>();
  light->type = LightKind::Directional;
  light->intensity = 0.7f;
  auto* line = create("Tracer")->addComponent<LineRenderer>();
  // In local space the points move with the object: (0, 0, 10) plus the position (0, 5, 0) gives
  // the (0, 5, 10) expected below.
  line->useWorldSpace = false;
  line->transform()->setPosition({0, 5, 0});
  line->setPositionCount(2);
  line->setPosition(1, {0, 0, 10});
  // Index 7 lies past the two points set up above; the call must leave the second point as it was.
  line->setPosition(7, {1, 1, 1});
  auto* settings = create("Settings")->addComponent<RenderSettings>();
  settings->fog = true;
  settings->fogMode = FogMode::Exponential;
  create("Glow")->addComponent<SpriteBillboard>()->size = {2, 3};

  f = frame();
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_NEAR(f.lights[0].direction.y, -1.0f, 1e-4f) << "a light shines along its forward axis";
  EXPECT_FLOAT_EQ(f.lights[0].intensity, 0.7f);
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0].points[1], glm::vec3(0, 5, 10));
  EXPECT_EQ(f.environment.fog.mode, FogMode::Exponential);
  ASSERT_EQ(f.billboards.size(), 1u);
  EXPECT_EQ(f.billboards[0].size, glm::vec2(2, 3));
  light->setEnabled(false);
  EXPECT_TRUE(frame().lights.empty());
}

TEST_F(RenderComponents, HeadlessDrawsNothingAndScreenshotsFailCleanly) {
  create("Box")->addComponent<MeshRenderer>();
  LogCapture log(engine());
  int drawn = 0;
  // Counts its own calls, so a zero after three frames shows that the overlay pass was skipped and
  // not merely drawn empty.
  RenderModule::current().addOverlayDrawer(0, [&](DrawList2D&, const glm::ivec2&) { ++drawn; });
  frames(3);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(RenderModule::current().stats().drawCalls, 0);
  EXPECT_FALSE(RenderModule::current().writeScreenshot((dir_ / "shot.png").string()));
  EXPECT_TRUE(log.contains("no frame was drawn"));
  // A refused screenshot must not leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "shot.png"));
  ASSERT_NE(RenderModule::current().glyphAtlas(), nullptr) << "text measures headless";
  EXPECT_GT(RenderModule::current().glyphAtlas()->measure("Play", 20).x, 0.0f);
}

}  // namespace
}  // namespace engine::test
