/*
 * Builds a text list of the current controls and puts it into a label. Show opens the page and
 * builds the list anew through text(), so changed bindings appear at the next Show; Hide only
 * closes the page.
 */
#include "front_end/KeyBindingsView.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputModule.h"

void KeyBindingsView::reflect(engine::TypeBuilder<KeyBindingsView>& t) {
  t.field("page", &KeyBindingsView::page)
      .field("list", &KeyBindingsView::list)
      .field("captions", &KeyBindingsView::captions)
      .field("controls", &KeyBindingsView::controls)
      .field("values", &KeyBindingsView::values)
      .message("Show", &KeyBindingsView::Show)
      .message("Hide", &KeyBindingsView::Hide);
}

std::string KeyBindingsView::text() const {
  const engine::InputBindings& bindings = gameObject()->world().engine().module<engine::InputModule>().bindings();
  std::string out;
  for (size_t i = 0; i < captions.size(); ++i) {
    // A caption without a control ends the whole list here, so the captions after it are dropped
    // too.
    if (i >= controls.size()) {
      engine::Log::info("KeyBindingsView: no control for \"" + captions[i] + "\"");
      break;
    }
    const engine::Name control(controls[i]);
    // A missing value counts as +1, the positive end of the control.
    std::vector<std::string> names = bindings.keyNames(control, i < values.size() ? values[i] : 1.0f);
    // The mouse lookup takes no direction, so the +1 and -1 lines of one control list the same
    // buttons.
    for (std::string& mouse : bindings.mouseNames(control)) names.push_back(std::move(mouse));
    std::string keys;
    for (const std::string& name : names) keys += (keys.empty() ? "" : ", ") + name;
    out += captions[i] + ":  " + (keys.empty() ? "-" : keys) + "\n";
  }
  return out;
}

void KeyBindingsView::Show() {
  if (page) page->setActive(true);
  UiText::show(list, text());
}

void KeyBindingsView::Hide() {
  if (page) page->setActive(false);
}

GF_REGISTER_COMPONENT(KeyBindingsView, "KeyBindingsView");
