// Draws a label and a button through a real GL window (Xvfb with Mesa in CTest) and checks
// that their pixels land where the layout puts them. Without a display it skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace engine {
namespace {

// The anchors and pivot stay at their defaults, so the position is an offset from the parent's
// centre with y pointing up. The parent needs its own RectTransform first.
GameObject* uiRect(Engine& e, GameObject* parent, const char* name, Vec2 position, Vec2 size) {
  GameObject* go = e.world().create(name);
  go->transform()->setParent(parent->transform(), false);
  auto* r = go->addComponent<RectTransform>();
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return go;
}

// Share of pixels in [lo, hi) whose colour is within `tolerance` of `rgb`.
float share(const TextureImage& img, glm::ivec2 lo, glm::ivec2 hi, glm::vec3 rgb, float tolerance) {
  // Tolerance is a straight-line distance in 0..1 RGB, so 0.1 lets one channel alone drift by
  // about 25 of 255. Alpha is ignored. The region must lie inside the image, since the index is
  // not checked.
  int hits = 0, total = 0;
  for (int y = lo.y; y < hi.y; ++y) {
    for (int x = lo.x; x < hi.x; ++x) {
      const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
      hits += glm::length(glm::vec3(p[0], p[1], p[2]) / 255.0f - rgb) < tolerance;
      ++total;
    }
  }
  // An empty region gives 0 instead of dividing by zero.
  return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
}

TEST(UiScreenshot, LabelAndButtonDrawWhereTheLayoutPutsThem) {
  const glm::ivec2 size{1280, 720};
  WindowDesc desc;
  desc.width = size.x;
  desc.height = size.y;
  desc.vsync = false;
  desc.hidden = true;
  std::string error;
  auto window = Window::create(desc, &error);
  if (!window) GTEST_SKIP() << "no display for a GL window: " << error;
  // The checks below use fixed pixel coordinates, which hold only for a 1280x720 drawable.
  if (window->drawableSize() != size) GTEST_SKIP() << "the display gave another drawable size";
  // Declared after the window so that it is destroyed first: the raw pointer passed to
  // attachWindow stays valid even when a skip or a failed assert returns early.
  Engine engine;
  RenderModule& render = engine.module<RenderModule>();
  render.attachWindow(window.get());
  if (!render.glyphAtlas()) GTEST_SKIP() << "UI font not installed";

  GameObject* cam = engine.world().create("Main Camera");
  cam->setTag("MainCamera");
  auto* camera = cam->addComponent<Camera>();
  camera->clearFlags = ClearFlags::SolidColour;
  camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};

  GameObject* root = engine.world().create("Canvas");
  root->addComponent<RectTransform>();
  root->addComponent<Canvas>();
  GameObject* title = uiRect(engine, root, "Title", {0, 150}, {600, 120});
  auto* text = title->addComponent<Text>();
  text->text = "GUNFRONT";
  text->fontSize = 90;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = {1.0f, 0.9f, 0.0f, 1.0f};
  // Layout y points up and image rows run down, so the centre is at row 360 + 120 = 480, and the
  // 90 high button covers 435..525.
  GameObject* play = uiRect(engine, root, "Play", {0, -120}, {320, 90});
  auto* image = play->addComponent<Image>();
  image->color = {0.1f, 0.35f, 0.9f, 1.0f};
  play->addComponent<Button>();
  // As a child of the button with no offset, the caption shares its centre, (640, 480).
  GameObject* caption = uiRect(engine, play, "Caption", {0, 0}, {300, 80});
  auto* captionText = caption->addComponent<Text>();
  captionText->text = "PLAY";
  captionText->fontSize = 48;
  captionText->alignment = TextAnchor::MiddleCenter;

  engine.runFrames(2);
  const std::string path = std::string(GF_BINARY_DIR) + "/ui_screenshot.png";
  ASSERT_TRUE(render.writeScreenshot(path));
  // Read before present(), because the back buffer's contents are undefined once the buffers are
  // swapped.
  const TextureImage shot = Screenshot::readBackBuffer(size);
  render.present();

  // Title rect: x 340..940, y 150..270 on screen; button: x 480..800, y 435..525.
  EXPECT_GT(share(shot, {340, 150}, {940, 270}, {1.0f, 0.9f, 0.0f}, 0.15f), 0.08f) << "the label's pixels";
  // This corner ends 40 pixels left of the title rect and 10 above it. Of its 42000 pixels, fewer
  // than 42 may look yellow.
  EXPECT_LT(share(shot, {0, 0}, {300, 140}, {1.0f, 0.9f, 0.0f}, 0.15f), 0.001f) << "nothing yellow outside";
  // Inset by 5 pixels to keep clear of the edges; half is enough because the caption covers part
  // of the face.
  EXPECT_GT(share(shot, {485, 440}, {795, 520}, {0.1f, 0.35f, 0.9f}, 0.1f), 0.5f) << "the button's face";
  EXPECT_GT(share(shot, {560, 450}, {720, 510}, {1.0f, 1.0f, 1.0f}, 0.15f), 0.05f) << "its caption";
  EXPECT_GT(share(shot, {0, 600}, {200, 720}, {0.1f, 0.1f, 0.1f}, 0.05f), 0.95f) << "the clear colour around";
  EXPECT_TRUE(std::filesystem::exists(path));
  // Detaches while both objects are still alive.
  render.attachWindow(nullptr);
}

}  // namespace
}  // namespace engine
