#include "services/ReviewPrompt.h"

#include "game_flow/GameKeys.h"
#include "platform/core/Objects.h"
#include "services/StoreLinks.h"

void ReviewPrompt::reflect(engine::TypeBuilder<ReviewPrompt>& t) {
  t.message("RateNow", &ReviewPrompt::RateNow).message("Later", &ReviewPrompt::Later);
}

void ReviewPrompt::RateNow() {
  GameKeys::setFlag(GameKeys::RateUsDone);  // never asked again
  StoreLinks::open(StoreLinks::appPage());
  Later();
}

void ReviewPrompt::Later() { engine::destroy(gameObject()); }

GF_REGISTER_COMPONENT(ReviewPrompt, "ReviewPrompt");
