/*
 * Lets the player arrange the touch controls on a preview made of copies. `Open` and `Reset` go
 * through `rebuild`, which clones the controls from the player template. Pointer events choose and
 * drag a copy, the size buttons scale the chosen one, and each change goes through
 * `TouchLayout::apply` to stay on screen. The copies themselves hold the unsaved layout: `Done`
 * reads the places back from them and stores them, whereas `Reset` deletes the stored layout at
 * once.
 */
#include "front_end/TouchLayoutEditor.h"

#include <algorithm>
#include <cctype>

#include "front_end/TouchLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/TouchLookPad.h"
#include "platform/ui/UiModule.h"

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kStep = 0.1f;

/// The copy is a picture of the control: its own input stays off, so the editor takes the finger.
void silence(GameObject& copy) {
  for (auto* c : copy.getComponentsInChildren<engine::TouchButton>(true)) c->setEnabled(false);
  for (auto* c : copy.getComponentsInChildren<engine::TouchJoystick>(true)) c->setEnabled(false);
  for (auto* c : copy.getComponentsInChildren<engine::TouchLookPad>(true)) c->setEnabled(false);
  for (auto* c : copy.getComponentsInChildren<engine::Button>(true)) c->setEnabled(false);
}

/// "FireButton" → "FIRE", "MoveStick" → "MOVE STICK", "PickupHand" → "PICK UP".
std::string caption(const std::string& name) {
  // The general rule below would give "PICKUP HAND".
  if (name == "PickupHand") return "PICK UP";
  // Six is the length of "Button".
  std::string base = name.ends_with("Button") ? name.substr(0, name.size() - 6) : name;
  std::string out;
  for (size_t i = 0; i < base.size(); ++i) {
    // The casts matter because the character functions are undefined for negative `char` values;
    // the test on `i` avoids a leading space.
    if (i > 0 && std::isupper(static_cast<unsigned char>(base[i]))) out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(base[i])));
  }
  return out;
}

// Tests the upright box around the corners, edges included, so a rotated control answers slightly
// outside its own outline.
bool contains(const std::array<Vec2, 4>& corners, const Vec2& p) {
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}
}  // namespace

void TouchLayoutEditor::reflect(engine::TypeBuilder<TouchLayoutEditor>& t) {
  t.field("page", &TouchLayoutEditor::page)
      .field("preview", &TouchLayoutEditor::preview)
      .field("selectedText", &TouchLayoutEditor::selectedText)
      .message("Open", &TouchLayoutEditor::Open)
      .message("Done", &TouchLayoutEditor::Done)
      .message("Reset", &TouchLayoutEditor::Reset)
      .message("Bigger", &TouchLayoutEditor::Bigger)
      .message("Smaller", &TouchLayoutEditor::Smaller);
}

void TouchLayoutEditor::Open() {
  if (!page || !preview) return;
  page->setActive(true);
  rebuild(true);
}

// With `stored` false the copies keep the template's own places, which are the default layout.
void TouchLayoutEditor::rebuild(bool stored) {
  dropCopies();
  GameObject* player = gameObject()->world().engine().assets().templateRoot("templates/player.json");
  if (!player) return;
  for (const std::string& name : TouchLayout::controlNames()) {
    GameObject* original = TouchLayout::findControl(*player, name);
    if (!original) continue;
    GameObject* copy = engine::instantiate(original, preview->transform());
    copy->setName(name);  // the layout is stored by the control's own name
    // Shows the copy even if the control is switched off in the template.
    copy->setActive(true);
    silence(*copy);
    copies_.emplace_back(copy);
  }
  // Comes after the loop because `applyAll` finds the copies by name under `preview`.
  if (stored) TouchLayout::applyAll(*preview, TouchLayout::load(engine::UiModule::of(*this).screenSize()));
  showSelected();
}

void TouchLayoutEditor::dropCopies() {
  // Called from a tap: the copies go at the end of the frame, out of sight at once.
  for (auto& copy : copies_) {
    if (!copy) continue;
    copy->setActive(false);
    engine::destroy(copy.get());
  }
  copies_.clear();
  // The selection and the finger belong to copies that are going away, so both are cleared with
  // them.
  selected_.reset();
  finger_.reset();
}

GameObject* TouchLayoutEditor::control(std::string_view name) const {
  // While the page is closed no control is reported.
  if (!page || !page->activeSelf()) return nullptr;
  for (const auto& copy : copies_)
    if (copy && copy->name() == name) return copy.get();
  return nullptr;
}

void TouchLayoutEditor::Done() {
  TouchLayout::Places places;
  for (const auto& copy : copies_)
    if (copy) places[copy->name()] = TouchLayout::placeOf(*copy);
  // With no copies there is nothing to read, and the stored layout is not overwritten with an
  // empty one.
  if (!places.empty()) TouchLayout::save(engine::UiModule::of(*this).screenSize(), places);
  dropCopies();
  if (page) page->setActive(false);
}

void TouchLayoutEditor::Reset() {
  TouchLayout::reset(engine::UiModule::of(*this).screenSize());
  // Asks for the template's places rather than loading, since `load` could fall back to a layout
  // saved for another screen size.
  rebuild(false);
}

void TouchLayoutEditor::Bigger() { resize(kStep); }
void TouchLayoutEditor::Smaller() { resize(-kStep); }

void TouchLayoutEditor::resize(float step) {
  GameObject* copy = selected_.get();
  if (!copy) return;
  TouchLayout::Place place = TouchLayout::placeOf(*copy);
  // At 1.75 a step up stops at 1.8.
  place.scale = std::clamp(place.scale + step, TouchLayout::kMinScale, TouchLayout::kMaxScale);
  // Growing a control near an edge can also move it, as `apply` shifts it back inside.
  TouchLayout::apply(*copy, place);
}

void TouchLayoutEditor::onPointerDown(const engine::PointerEvent& e) {
  // One finger edits at a time; others are ignored until it lifts.
  if (finger_) return;
  const engine::UiModule& ui = engine::UiModule::of(*this);
  // The last copy drawn is on top, so it takes the finger first.
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) {
    if (!*it) continue;
    const auto corners = ui.screenCorners(**it);
    if (corners && contains(*corners, e.position)) {
      selected_ = *it;
      finger_ = e.pointerId;
      break;
    }
  }
  // A tap that hits no copy leaves the earlier selection in place.
  showSelected();
}

void TouchLayoutEditor::onDrag(const engine::PointerEvent& e) {
  GameObject* copy = selected_.get();
  // Ignores fingers that did not pick the copy, and a copy that no longer exists.
  if (finger_ != e.pointerId || !copy) return;
  // Starts from the place `apply` left, so movement beyond the screen edge is not saved up:
  // dragging back moves the control at once.
  TouchLayout::Place place = TouchLayout::placeOf(*copy);
  place.position += engine::UiModule::of(*this).screenDeltaToCanvas(*copy, e.delta);
  TouchLayout::apply(*copy, place);
}

void TouchLayoutEditor::onPointerUp(const engine::PointerEvent& e) {
  // Only the finger is released; the selection stays so that the size buttons still have a target.
  if (finger_ == e.pointerId) finger_.reset();
}

void TouchLayoutEditor::showSelected() {
  GameObject* copy = selected_.get();
  UiText::show(selectedText, copy ? "EDITING: " + caption(copy->name()) : "DRAG A CONTROL; TAP + OR - TO SIZE IT");
}

GF_REGISTER_COMPONENT(TouchLayoutEditor, "TouchLayoutEditor");
