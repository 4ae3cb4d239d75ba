#include "platform/ui/UiNavigator.h"

#include <limits>

#include "platform/input/InputModule.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HandlerLookup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiModule.h"

namespace engine {

namespace {
// Screen y grows downwards.
const Vec2 kUp{0.0f, -1.0f}, kDown{0.0f, 1.0f}, kLeft{-1.0f, 0.0f}, kRight{1.0f, 0.0f};
const glm::vec4 kFrameColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kFrameWidth = 4.0f;
}  // namespace

GameObject* UiNavigator::focused() const {
  GameObject* object = focused_.get();
  if (!object || !object->activeInHierarchy()) return nullptr;
  const Selectable* selectable = object->getComponent<Selectable>();
  return selectable && selectable->isInteractable() ? object : nullptr;
}

std::optional<Vec2> UiNavigator::centreOf(const GameObject& object) const {
  const auto corners = ui_.screenCorners(object);
  if (!corners) return std::nullopt;
  return ((*corners)[0] + (*corners)[2]) * 0.5f;
}

std::vector<GameObject*> UiNavigator::candidates() const {
  std::vector<GameObject*> out;
  for (const UiNode& node : ui_.nodes()) {
    const Selectable* selectable = node.object->getComponent<Selectable>();
    if (!selectable || !selectable->isInteractable() || node.canvas->renderMode != RenderMode::ScreenSpaceOverlay)
      continue;
    // Only what a tap at its centre would reach: not hidden under a panel, not off screen.
    const std::optional<Vec2> centre = centreOf(*node.object);
    if (centre && handlerObject<Selectable>(ui_.raycast(*centre)) == node.object) out.push_back(node.object);
  }
  return out;
}

void UiNavigator::move(const Vec2& direction) {
  const std::vector<GameObject*> all = candidates();
  if (all.empty()) return;
  GameObject* from = focused();
  const std::optional<Vec2> start = from ? centreOf(*from) : std::nullopt;
  if (!start) {
    // The first control of the canvas drawn last: the panel on top.
    const Canvas* top = rootCanvasOf(*all.back());
    for (GameObject* c : all)
      if (rootCanvasOf(*c) == top) {
        focused_.reset(c);
        break;
      }
    return;
  }
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* c : all) {
    const std::optional<Vec2> at = c == from ? std::nullopt : centreOf(*c);
    if (!at) continue;
    const Vec2 d = *at - *start;
    const float along = glm::dot(d, direction);
    if (along <= 1.0f) continue;
    // Straight ahead beats off to the side.
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  if (best) focused_.reset(best);
}

bool UiNavigator::stepSlider(float sign) {
  GameObject* object = focused();
  Slider* slider = object ? object->getComponent<Slider>() : nullptr;
  if (!slider) return false;
  slider->setValue(slider->value + sign * (slider->maxValue - slider->minValue) / 10.0f);
  return true;
}

void UiNavigator::submit() {
  GameObject* object = focused();
  const std::optional<Vec2> centre = object ? centreOf(*object) : std::nullopt;
  if (!centre) return;
  ui_.pointerDown(kPadPointer, *centre);
  ui_.pointerUp(kPadPointer, *centre);
}

void UiNavigator::update(const InputModule& input) {
  if (focused_ && !focused()) focused_.reset();
  if (input.getButtonDown("UiUp")) move(kUp);
  if (input.getButtonDown("UiDown")) move(kDown);
  if (input.getButtonDown("UiLeft") && !stepSlider(-1.0f)) move(kLeft);
  if (input.getButtonDown("UiRight") && !stepSlider(1.0f)) move(kRight);
  if (input.getButtonDown("UiSubmit")) submit();
}

void UiNavigator::drawFocus(DrawList2D& out) const {
  GameObject* object = focused();
  const auto corners = object ? ui_.screenCorners(*object) : std::nullopt;
  if (!corners) return;
  Vec2 lo = (*corners)[0], hi = (*corners)[0];
  for (const Vec2& c : *corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  lo -= Vec2(kFrameWidth);
  hi += Vec2(kFrameWidth);
  const Vec2 size = hi - lo;
  out.quad(lo, {size.x, kFrameWidth}, kFrameColour);
  out.quad({lo.x, hi.y - kFrameWidth}, {size.x, kFrameWidth}, kFrameColour);
  out.quad(lo, {kFrameWidth, size.y}, kFrameColour);
  out.quad({hi.x - kFrameWidth, lo.y}, {kFrameWidth, size.y}, kFrameColour);
}

}  // namespace engine
