#pragma once
#include <vector>

#include "platform/core/Component.h"

class MenuManager;

/// The menu's way back: the back keys (Escape, Backspace, the phone's back key, the pad's B,
/// Back or Start) and the "Back" button lead from each main panel to the panel given for it, and
/// close an overlay.
class MenuBack : public engine::Component {
 public:
  engine::Ref<MenuManager> menu;
  /// Per main panel, the panel that back leads to; -1 where back does nothing (loading).
  std::vector<int> backTargets;
  /// The on-screen back button, shown where back leads somewhere.
  engine::Ref<engine::GameObject> backButton;
  /// Overlays drawn over the top bar (the welcome card): while one shows, the button under its
  /// shade could not be tapped, so it is hidden; the back keys still close the overlay.
  std::vector<engine::Ref<engine::GameObject>> coveringOverlays;

  void Back();

  static void reflect(engine::TypeBuilder<MenuBack>& t);
  void update() override;
  void lateUpdate() override;

 private:
  int target() const;
  bool covered() const;
};
