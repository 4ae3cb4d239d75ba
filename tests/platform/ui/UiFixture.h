#pragma once
// A headless engine with a UI on a chosen screen size, and builders for canvases and rects.
#include <string>

#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace engine::test {

class UiFixture : public EngineFixture {
 protected:
  UiModule& ui() { return engine().module<UiModule>(); }
  void setScreen(int w, int h) { engine().module<RenderModule>().setHeadlessScreenSize({w, h}); }

  GameObject* canvas(const std::string& name, int sortOrder = 0) {
    GameObject* go = create(name);
    go->addComponent<RectTransform>();
    auto* c = go->addComponent<Canvas>();
    c->sortOrder = sortOrder;
    return go;
  }

  /// A rect under `parent`; with `image` it also carries a white Image (a raycast target).
  GameObject* rect(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                   Vec2 position, Vec2 size, bool image = true) {
    GameObject* go = create(name);
    go->transform()->setParent(parent->transform(), false);
    auto* r = go->addComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    if (image) go->addComponent<Image>();
    return go;
  }
  GameObject* centred(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, bool image = true) {
    return rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, image);
  }
};

}  // namespace engine::test
