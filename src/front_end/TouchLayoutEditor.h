#pragma once
#include <optional>
#include <vector>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

/// The touch layout editor of the menu's settings (its own screen canvas, scaled like the
/// player's HUD canvas): `Open` shows `page` with copies of the level HUD's touch controls
/// (from templates/player.json, placed as stored for this screen size); a finger drags the
/// control it lands on, "Bigger"/"Smaller" size the last one touched, `Done` stores the layout
/// for this screen size and closes, `Reset` puts back the default and forgets the stored one.
class TouchLayoutEditor : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
 public:
  engine::Ref<engine::GameObject> page;
  /// Holds the copies; stretched over the canvas like the HUD's touch controls.
  engine::Ref<engine::GameObject> preview;
  /// Names the control being edited.
  UiTextRef selectedText;

  void Open();
  void Done();
  void Reset();
  void Bigger();
  void Smaller();

  /// The copy of a control on the page, or null when the page is closed.
  engine::GameObject* control(std::string_view name) const;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;

  static void reflect(engine::TypeBuilder<TouchLayoutEditor>& t);

 private:
  void rebuild(bool stored);
  void dropCopies();
  void resize(float step);
  void showSelected();

  std::vector<engine::Ref<engine::GameObject>> copies_;
  engine::Ref<engine::GameObject> selected_;
  std::optional<int> finger_;
};
