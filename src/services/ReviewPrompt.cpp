#include "services/ReviewPrompt.h"

#include "platform/core/Objects.h"
#include "platform/input/Input.h"
#include "services/StoreLinks.h"

void ReviewPrompt::reflect(engine::TypeBuilder<ReviewPrompt>& t) {
  t.message("RateNow", &ReviewPrompt::RateNow).message("Later", &ReviewPrompt::Later);
}

void ReviewPrompt::RateNow() {
  StoreLinks::open(StoreLinks::appPage());
  Later();
}

void ReviewPrompt::Later() { engine::destroy(gameObject()); }

// The dialog is on top of the menu: the back key closes it, and the menu leaves that key alone
// while it is up (MenuBack).
void ReviewPrompt::update() {
  if (engine::Input::getButtonDown("Cancel")) Later();
}

bool ReviewPrompt::showing() { return engine::findObjectOfType<ReviewPrompt>() != nullptr; }

GF_REGISTER_COMPONENT(ReviewPrompt, "ReviewPrompt");
