/*
 * Moves a focus between controls by their positions on screen and clicks the focused one with a
 * simulated tap. Each update first honours a hold for play, then replaces a focus that can no
 * longer be tapped, then reduces buttons and stick to one direction, and last steps and submits.
 * Positions, reachability and taps all go through UiModule, so the focus obeys the same hit
 * testing as a pointer.
 */
#include "platform/ui/UiNavigator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/input/InputModule.h"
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
// Cyan, apart from the yellow of a selected level or mode.

struct DirectionControl {
  const char* control;
  Vec2 direction;
};
const DirectionControl kDirections[] = {{"UiUp", kUp}, {"UiDown", kDown}, {"UiLeft", kLeft}, {"UiRight", kRight}};

/// The left stick pushed past half way, as one of the four directions.
Vec2 stickDirection(const InputModule& input) {
  const float x = input.getAxisRaw("UiHorizontal"), y = input.getAxisRaw("UiVertical");
  // Below half on both axes counts as centred. Otherwise the larger axis wins and a tie goes
  // sideways: (0.7, 0.6) is right.
  if (std::abs(x) < 0.5f && std::abs(y) < 0.5f) return Vec2(0.0f);
  // "UiVertical" is +1 up.
  return std::abs(x) >= std::abs(y) ? (x > 0.0f ? kRight : kLeft) : (y > 0.0f ? kUp : kDown);
}
}  // namespace

// Returns null while the stored object is inactive or not interactable, without clearing focused_;
// update relies on that difference to notice a lost focus.
GameObject* UiNavigator::focused() const {
  GameObject* object = focused_.get();
  if (!object || !object->activeInHierarchy()) return nullptr;
  const Selectable* selectable = object->getComponent<Selectable>();
  return selectable && selectable->isInteractable() ? object : nullptr;
}

std::optional<Vec2> UiNavigator::centreOf(const GameObject& object) const {
  const auto corners = ui_.screenCorners(object);
  if (!corners) return std::nullopt;
  // Corners 0 and 2 are opposite each other, so their midpoint is the centre even of a rotated
  // rect.
  return ((*corners)[0] + (*corners)[2]) * 0.5f;
}

bool UiNavigator::reachable(GameObject& object) const {
  const std::optional<Vec2> centre = centreOf(object);
  // The hit may be another graphic belonging to the control, so it is resolved to its Selectable
  // before comparing.
  return centre && handlerObject<Selectable>(ui_.raycast(*centre)) == &object;
}

std::vector<GameObject*> UiNavigator::candidates() const {
  std::vector<GameObject*> out;
  for (const UiNode& node : ui_.nodes()) {
    const Selectable* selectable = node.object->getComponent<Selectable>();
    // These cheap tests come first because reachable() does a full raycast for each control. The
    // list stays in drawing order, which focusFirst needs.
    if (!selectable || !selectable->isInteractable() || node.canvas->renderMode != RenderMode::ScreenSpaceOverlay)
      continue;
    // Only what a tap at its centre would reach: not hidden under a panel, not off screen.
    if (reachable(*node.object)) out.push_back(node.object);
  }
  return out;
}

void UiNavigator::focusFirst(const std::vector<GameObject*>& all) {
  if (all.empty()) return;
  // The canvas drawn last holds the panel on top.
  const Canvas* top = rootCanvasOf(*all.back());
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* c : all) {
    const std::optional<Vec2> at = rootCanvasOf(*c) == top ? centreOf(*c) : std::nullopt;
    // A control at (100, 50) scores 300 and beats one at (20, 80) with 340. One on another canvas
    // or without a centre gets bestScore, which fails the strict comparison below.
    const float score = at ? at->y * 4.0f + at->x : bestScore;  // rows first, then left to right
    if (score < bestScore) {
      bestScore = score;
      focused_.reset(c);
    }
  }
}

void UiNavigator::move(const Vec2& direction) {
  const std::vector<GameObject*> all = candidates();
  if (all.empty()) return;
  GameObject* from = focused();
  const std::optional<Vec2> start = from ? centreOf(*from) : std::nullopt;
  // With nothing focused, the first press only places the focus and does not move it.
  if (!start) return focusFirst(all);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* c : all) {
    const std::optional<Vec2> at = c == from ? std::nullopt : centreOf(*c);
    if (!at) continue;
    const Vec2 d = *at - *start;
    const float along = glm::dot(d, direction);
    // Skips controls beside or behind the focus; one must lie more than a pixel ahead.
    if (along <= 1.0f) continue;
    // Straight ahead beats off to the side.
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    // A control 100 ahead and 40 aside scores 180 and loses to one 150 straight ahead. If none
    // qualifies, the focus stays where it is, with no wrap to the far side.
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
  // A range of 0 to 5 moves by 0.5 a step.
  slider->setValue(slider->value + sign * (slider->maxValue - slider->minValue) / 10.0f);
  return true;
}

void UiNavigator::submit() {
  GameObject* object = focused();
  const std::optional<Vec2> centre = object ? centreOf(*object) : std::nullopt;
  if (!centre) return;
  // The pad's id keeps pointerDown from clearing the focus, and releasing at the same point lets
  // pointerUp count it as a click.
  ui_.pointerDown(kPadPointer, *centre);
  ui_.pointerUp(kPadPointer, *centre);
}

void UiNavigator::step(const Vec2& direction) {
  // Only sideways steps go to a slider, so up and down can still leave it.
  if (direction.x != 0.0f && stepSlider(direction.x)) return;
  move(direction);
}

void UiNavigator::update(const InputModule& input, float unscaledTime) {
  // The exchange makes a hold last one update, so it must be renewed every frame. Clearing
  // heldDirection_ makes a direction still held afterwards count as a new press.
  if (std::exchange(heldForPlay_, false)) {
    focused_.reset();
    heldDirection_ = Vec2(0.0f);
    return;
  }
  if (GameObject* was = focused_.get(); was && !(focused() && reachable(*was))) {
    // A press changed the panel under the focus: it moves on to the panel now on top.
    focused_.reset();
    focusFirst(candidates());
  }
  Vec2 pressed(0.0f), held(0.0f);
  // When several buttons are down, the later table entry wins: up with right gives right.
  for (const DirectionControl& d : kDirections) {
    if (input.getButtonDown(d.control)) pressed = d.direction;
    if (input.getButton(d.control)) held = d.direction;
  }
  if (held == Vec2(0.0f)) held = stickDirection(input);
  // A new press or a changed direction acts at once, without waiting for repeatAt_.
  const bool fresh = pressed != Vec2(0.0f) || held != heldDirection_;
  const Vec2 direction = pressed != Vec2(0.0f) ? pressed : held;
  heldDirection_ = direction;
  if (direction != Vec2(0.0f) && (fresh || unscaledTime >= repeatAt_)) {
    // A direction held from 10.0 acts at once, then at about 10.4, 10.56 and 10.72.
    repeatAt_ = unscaledTime + (fresh ? kRepeatDelay : kRepeatInterval);
    step(direction);
  }
  // Comes after the step, so pressing both in one frame clicks the newly focused control.
  if (input.getButtonDown("UiSubmit")) submit();
}

std::optional<std::pair<Vec2, Vec2>> UiNavigator::focusBounds() const {
  GameObject* object = focused();
  const auto corners = object ? ui_.screenCorners(*object) : std::nullopt;
  if (!corners) return std::nullopt;
  // Taking the extremes of all four corners gives an upright box even around a rotated control.
  Vec2 lo = (*corners)[0], hi = (*corners)[0];
  for (const Vec2& c : *corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return std::pair{lo, hi};
}

}  // namespace engine
