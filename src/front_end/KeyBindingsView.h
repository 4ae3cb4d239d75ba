#pragma once
#include <string>
#include <vector>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// The keys page of the menu's settings: `Show` opens `page` and lists, per action, the keys
/// and mouse buttons the input module has now (the defaults with the settings file's [keys] on
/// top), so what it shows is what plays. Rebinding stays in the settings file.
class KeyBindingsView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> page;
  UiTextRef list;
  /// One line per action: its caption, the control and the end of it (+1, or -1).
  std::vector<std::string> captions;
  std::vector<std::string> controls;
  std::vector<float> values;

  void Show();
  void Hide();
  /// The text the page shows, one line per action.
  std::string text() const;

  static void reflect(engine::TypeBuilder<KeyBindingsView>& t);
};
