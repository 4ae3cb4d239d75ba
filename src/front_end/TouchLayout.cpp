/*
 * Reads, writes and applies the player's arrangement of the touch controls. `load` turns the
 * stored JSON into places, or into none if anything in it is malformed, and `applyAll` hands each
 * known control to `apply`, which fits it to the screen. In the other direction `placeOf` reads a
 * control's current place and `save` stores a set of them. The class holds no layout itself; it
 * passes between calls as `Places` or through the preferences.
 */
#include "front_end/TouchLayout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr std::string_view kLastKey = "TouchLayout.Last";

bool finite(float v) { return std::isfinite(v); }
}  // namespace

// These names decide which stored entries `applyAll` accepts, and their order is the order in
// which the editor creates its copies.
const std::vector<std::string>& TouchLayout::controlNames() {
  static const std::vector<std::string> names = {"MoveStick",    "FireButton",    "AimButton",   "JumpButton",
                                                 "CrouchButton", "ReloadButton",  "GrenadeButton", "MeleeButton",
                                                 "KnifeButton",  "PickupHand"};
  return names;
}

std::string TouchLayout::keyFor(const Vec2& screen) {
  // Fractions of a pixel are cut off: 1920 by 1080 gives "TouchLayout.1920x1080".
  return "TouchLayout." + std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
}

TouchLayout::Places TouchLayout::load(const Vec2& screen) {
  std::string key = keyFor(screen);
  // `kLastKey` holds the name of another key, not a layout, so the next line must check that this
  // key still exists.
  if (!engine::Prefs::hasKey(key)) key = engine::Prefs::getString(kLastKey);
  if (key.empty() || !engine::Prefs::hasKey(key)) return {};
  Places places;
  // With exceptions turned off, text that cannot be parsed gives a discarded value, which is not
  // an object and so counts as damaged.
  const nlohmann::json doc = nlohmann::json::parse(engine::Prefs::getString(key), nullptr, false);
  bool damaged = !doc.is_object();
  if (!damaged) {
    for (const auto& [name, value] : doc.items()) {
      // Each entry must be [x, y, scale]; one bad entry rejects the whole layout, so a
      // half-applied mix never results.
      if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
          !value[2].is_number()) {
        damaged = true;
        break;
      }
      const Place place{{value[0].get<float>(), value[1].get<float>()}, value[2].get<float>()};
      // A valid JSON number such as 1e300 does not fit a float, so the converted values are
      // checked too.
      if (!finite(place.position.x) || !finite(place.position.y) || !finite(place.scale)) {
        damaged = true;
        break;
      }
      places[name] = place;
    }
  }
  if (damaged) {
    engine::Log::info("TouchLayout: the stored layout \"" + key + "\" is damaged; using the default layout");
    return {};
  }
  return places;
}

void TouchLayout::save(const Vec2& screen, const Places& places) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [name, place] : places) doc[name] = {place.position.x, place.position.y, place.scale};
  engine::Prefs::setString(keyFor(screen), doc.dump());
  engine::Prefs::setString(kLastKey, keyFor(screen));
}

void TouchLayout::reset(const Vec2& screen) {
  const std::string key = keyFor(screen);
  engine::Prefs::deleteKey(key);
  // Removed only when it names this screen's key; otherwise another size's layout remains the
  // fallback.
  if (engine::Prefs::getString(kLastKey) == key) engine::Prefs::deleteKey(kLastKey);
}

TouchLayout::Place TouchLayout::placeOf(const GameObject& control) {
  Place place;
  if (const auto* rect = control.getComponent<engine::RectTransform>()) place.position = rect->anchoredPosition;
  // Reading x alone is enough because `apply` sets x and y to the same factor.
  place.scale = control.transform()->localScale().x;
  return place;
}

void TouchLayout::apply(GameObject& control, const Place& place) {
  auto* rect = control.getComponent<engine::RectTransform>();
  if (!rect) return;
  // A NaN would pass through the clamp unchanged, hence the test first; a stored 2.5 becomes 1.8.
  float scale = finite(place.scale) ? std::clamp(place.scale, kMinScale, kMaxScale) : 1.0f;
  rect->anchoredPosition = place.position;
  control.transform()->setLocalScale({scale, scale, 1.0f});
  const engine::UiModule& ui = engine::UiModule::current();
  const Vec2 screen = ui.screenSize();
  // Measured only after the place is set, because the corners depend on it; if they cannot be had,
  // the place stays as set.
  const auto corners = ui.screenCorners(control);
  if (!corners || screen.x <= 0.0f || screen.y <= 0.0f) return;
  Vec2 lo = (*corners)[0], hi = (*corners)[0];
  for (const Vec2& c : *corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // Too large for this screen: shrink about the pivot until it fits, then shift it inside.
  const Vec2 size = hi - lo;
  // A control 1250 pixels wide on a 1000 pixel screen gives 0.8; the 1.0 in the list prevents
  // enlarging.
  const float fit = std::min({1.0f, size.x > 0.0f ? screen.x / size.x : 1.0f, size.y > 0.0f ? screen.y / size.y : 1.0f});
  if (fit < 1.0f) {
    scale *= fit;
    control.transform()->setLocalScale({scale, scale, 1.0f});
    // Scaling about the pivot moves the corners, so the old ones cannot be used for the shift.
    const auto shrunk = ui.screenCorners(control);
    if (!shrunk) return;
    lo = hi = (*shrunk)[0];
    for (const Vec2& c : *shrunk) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
  }
  // A left edge at -30 gives a shift of 30; a right edge at 1050 on a 1000 pixel screen gives -50.
  Vec2 shift{0.0f};
  if (lo.x < 0.0f) shift.x = -lo.x;
  else if (hi.x > screen.x) shift.x = screen.x - hi.x;
  if (lo.y < 0.0f) shift.y = -lo.y;
  else if (hi.y > screen.y) shift.y = screen.y - hi.y;
  // The shift is in screen pixels but the position is in canvas units, so it is converted first.
  if (shift != Vec2(0.0f)) rect->anchoredPosition += ui.screenDeltaToCanvas(control, shift);
}

GameObject* TouchLayout::findControl(GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform()->children())
    if (GameObject* found = findControl(*child->gameObject(), name)) return found;
  return nullptr;
}

void TouchLayout::applyAll(GameObject& root, const Places& places) {
  for (const auto& [name, place] : places) {
    // A stored name outside the list is skipped, so a layout cannot move other objects under
    // `root`.
    if (std::find(controlNames().begin(), controlNames().end(), name) == controlNames().end()) continue;
    if (GameObject* control = findControl(root, name)) apply(*control, place);
  }
}
