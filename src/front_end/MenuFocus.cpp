/*
 * Finds the buttons a player could press now, and lets keys walk among them and press one. update
 * turns held axes into timed calls of move, which picks the best button by position, and submit
 * presses the focused one. lateUpdate tests the focus again through targetOf, places the frame
 * around it and drops a focus that is no longer usable. focused_ links these steps, and usingKeys_
 * decides whether a dropped focus is replaced at once.
 */
#include "front_end/MenuFocus.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "front_end/LvlBtn.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

using engine::GameObject;
using engine::Vec2;

void MenuFocus::reflect(engine::TypeBuilder<MenuFocus>& t) {
  t.field("highlight", &MenuFocus::highlight)
      .field("margin", &MenuFocus::margin)
      .field("repeatDelay", &MenuFocus::repeatDelay)
      .message("submit", &MenuFocus::submit);
}

namespace {
struct Target {
  GameObject* object;
  Vec2 min, max;  // screen pixels, y down
  Vec2 centre() const { return (min + max) * 0.5f; }
};

// Measures a button on screen; returns nothing if it is not interactable, lies off screen or is
// covered at its centre.
std::optional<Target> targetOf(engine::Button& button) {
  if (!button.isInteractable()) return std::nullopt;
  GameObject* object = button.gameObject();
  const auto corners = engine::UiModule::current().screenCorners(*object);
  if (!corners) return std::nullopt;
  // Starting from the extremes lets the first corner set both bounds.
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vec2& c : *corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  const Vec2 screen = engine::UiModule::current().screenSize();
  if (hi.x <= 0.0f || hi.y <= 0.0f || lo.x >= screen.x || lo.y >= screen.y) return std::nullopt;
  // Only what the pointer could reach: the button itself must be on top at its centre.
  GameObject* hit = engine::UiModule::current().raycast((lo + hi) * 0.5f);
  // The hit may be a child of the button, such as its label, so the parents are searched too. The
  // highlight must let this raycast through, or the framed button would count as covered.
  for (GameObject* o = hit; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
    if (o == object) return Target{object, lo, hi};
  return std::nullopt;
}

std::vector<Target> usableTargets() {
  std::vector<Target> out;
  for (engine::Button* b : engine::findObjectsOfType<engine::Button>())
    if (auto t = targetOf(*b)) out.push_back(*t);
  return out;
}
}  // namespace

Vec2 MenuFocus::heldDirection() const {
  const float x = engine::Input::getAxisRaw("Horizontal");
  const float y = engine::Input::getAxisRaw("Vertical");
  if (std::abs(x) < 0.5f && std::abs(y) < 0.5f) return Vec2(0.0f);
  // Screen y grows downwards; "Vertical" is +1 up.
  return std::abs(x) >= std::abs(y) ? Vec2(x > 0 ? 1.0f : -1.0f, 0.0f) : Vec2(0.0f, y > 0 ? -1.0f : 1.0f);
}

void MenuFocus::update() {
  // A finger or the mouse takes over from the keys: the frame goes until a key is used again.
  if (!engine::InputModule::current().pointerEvents().empty()) usingKeys_ = false;
  const Vec2 dir = heldDirection();
  const float now = engine::Time::unscaledTime();
  if (dir != Vec2(0.0f) && (dir != lastDirection_ || now >= repeatAt_)) {
    // With repeatDelay 0.4 a held direction moves at once, again after 0.4 s and then about every
    // 0.16 s.
    repeatAt_ = now + (dir != lastDirection_ ? repeatDelay : repeatDelay * 0.4f);
    move(dir);
  }
  // Releasing the keys stores zero here, so the next tap moves without waiting.
  lastDirection_ = dir;
  if (engine::Input::getKeyDown("Return") || engine::Input::getKeyDown("Keypad Enter") ||
      engine::Input::getButtonDown("Jump"))
    submit();
}

void MenuFocus::move(const Vec2& direction) {
  usingKeys_ = true;
  const std::vector<Target> targets = usableTargets();
  if (targets.empty()) return;
  const Target* from = nullptr;
  for (const Target& t : targets)
    if (t.object == focused_.get()) from = &t;
  const Target* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Target& t : targets) {
    if (from) {
      if (&t == from) continue;
      const Vec2 d = t.centre() - from->centre();
      const float along = glm::dot(d, direction);
      // Skips buttons behind or level with the focus, with one pixel of tolerance.
      if (along <= 1.0f) continue;
      const float across = std::abs(glm::dot(d, Vec2(-direction.y, direction.x)));
      // A button 100 px ahead and 10 aside scores 120 and beats one 60 ahead and 40 aside, which
      // scores 140.
      const float score = along + across * 2.0f;  // prefer what lies straight ahead
      if (score < bestScore) bestScore = score, best = &t;
    } else {
      // A button 100 px lower wins only if it is more than 400 px further left.
      const float score = t.centre().y * 4.0f + t.centre().x;  // top-left first
      if (score < bestScore) bestScore = score, best = &t;
    }
  }
  if (best) focused_.reset(best->object);
}

void MenuFocus::submit() {
  usingKeys_ = true;
  GameObject* object = focused_.get();
  // Without a live focus the key only picks a button and presses nothing; move uses the direction
  // only when it has a button to start from.
  if (!object || !object->activeInHierarchy()) return move(Vec2(0.0f, 1.0f));
  if (LvlBtn* level = object->getComponent<LvlBtn>()) {
    engine::UiModule::current().setSelectedGameObject(object);
    level->press();
    return;
  }
  if (engine::Button* button = object->getComponent<engine::Button>()) button->click();
}

void MenuFocus::lateUpdate() {
  if (!highlight) return;
  GameObject* object = focused_.get();
  std::optional<Target> target;
  if (object && object->activeInHierarchy())
    if (auto* b = object->getComponent<engine::Button>()) target = targetOf(*b);
  if (!target) {
    // Cleared before the move below, which therefore starts from the top left; object still tells
    // that there was a focus to lose.
    focused_.reset();
    highlight->setActive(false);
    // The panel changed under the keys: the focus moves on to the new panel's first button.
    if (usingKeys_ && object) move(Vec2(0.0f, 1.0f));
    return;
  }
  auto* rect = highlight->getComponent<engine::RectTransform>();
  const engine::Canvas* canvas = highlight->getComponentInParent<engine::Canvas>();
  if (!rect || !canvas) return;
  const Vec2 screen = engine::UiModule::current().screenSize();
  const float scale = canvas->scaleFactor(screen);
  if (scale <= 0.0f) return;
  rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0.0f);
  // Turns y-down pixels into y-up canvas units from the lower left corner. On a 1080 px high
  // screen at scale 2 with margin 6, a button from (100, 200) to (300, 260) gives position (44,
  // 404) and size (112, 42).
  rect->anchoredPosition = Vec2(target->min.x, screen.y - target->max.y) / scale - Vec2(margin);
  rect->sizeDelta = (target->max - target->min) / scale + Vec2(margin * 2.0f);
  highlight->setActive(true);
}

GF_REGISTER_COMPONENT(MenuFocus, "MenuFocus");
