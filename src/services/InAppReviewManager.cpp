/*
 * Counts the program starts in the preferences and raises a review request once the count reaches
 * the configured start. A request only sets a flag; `update` creates the dialog in a later frame,
 * when the menu is free.
 */
#include "services/InAppReviewManager.h"

#include <cstdint>

#include "front_end/MenuManager.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/Prefs.h"

namespace {
constexpr const char* kStartsKey = "Gameon";
}

void InAppReviewManager::reflect(engine::TypeBuilder<InAppReviewManager>& t) {
  t.field("prompt", &InAppReviewManager::prompt).message("RequestReview", &InAppReviewManager::RequestReview);
}

void InAppReviewManager::start() {
  const int starts = engine::Prefs::getInt(kStartsKey, 0);
  // A damaged count starts over rather than never asking or asking at once.
  const int now = starts < 0 ? 1 : (starts == INT32_MAX ? starts : starts + 1);
  // Stored before the comparison, so this start is included: a stored 3 becomes 4, and 4 is
  // compared.
  engine::Prefs::setInt(kStartsKey, now);
  if (now >= engine::Engine::current().module<engine::ServicesModule>().config().reviewFromStart) RequestReview();
}

// Without a template the request stays off, so `update` never instantiates a null prompt.
void InAppReviewManager::RequestReview() { pending_ = !shown_ && prompt; }

bool InAppReviewManager::menuIsFree() {
  const MenuManager* menu = MenuManager::Instance();
  return menu && menu->currentPanelIndex() == MenuManager::FirstPanel && !menu->overlayShown();
}

void InAppReviewManager::update() {
  if (!pending_ || !menuIsFree()) return;
  // Cleared first, so one request makes one dialog.
  pending_ = false;
  shown_ = engine::Ref<engine::GameObject>(engine::instantiate(prompt.get(), transform()));
  engine::Log::info("review: prompt shown");
}

GF_REGISTER_COMPONENT(InAppReviewManager, "InAppReviewManager");
