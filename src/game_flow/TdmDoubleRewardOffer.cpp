/*
 * Leads a press on a double-reward button to its payout: Offer records the request with the match
 * and starts the advertisement, whose first callback has the match pay and the buttons disabled.
 * ShowForConnection sets beforehand whether the buttons can be seen.
 */
#include "game_flow/TdmDoubleRewardOffer.h"

#include "game_flow/TeamDeathManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"

void TdmDoubleRewardOffer::reflect(engine::TypeBuilder<TdmDoubleRewardOffer>& t) {
  t.field("buttons", &TdmDoubleRewardOffer::buttons)
      .message("Offer", &TdmDoubleRewardOffer::Offer)
      .message("ShowForConnection", &TdmDoubleRewardOffer::ShowForConnection);
}

void TdmDoubleRewardOffer::Offer() {
  if (!engine::Application::internetReachable()) return;
  TeamDeathManager* match = TeamDeathManager::Instance();
  AdsManager* ads = AdsManager::Instance.get();
  // Both are checked before RewardedVideo, so no request is recorded when no advertisement can
  // follow.
  if (!match || !ads) {
    engine::Log::warning("TdmDoubleRewardOffer: no match or advertising controller for the double reward");
    return;
  }
  match->RewardedVideo();
  // The advertisement may finish after this scene is gone; the reference then reads null.
  engine::Ref<TdmDoubleRewardOffer> self(this);
  // Only the first callback pays; the other three do nothing, which leaves the buttons open for
  // another try.
  ads->ShowRewarded([self] { if (self) self->paid(); }, [] {}, [] {}, [] {});
}

void TdmDoubleRewardOffer::ShowForConnection() {
  const bool online = engine::Application::internetReachable();
  for (const auto& button : buttons)
    if (button) button->gameObject()->setActive(online);
}

void TdmDoubleRewardOffer::paid() {
  if (TeamDeathManager* match = TeamDeathManager::Instance()) match->DoubleTDM_Reward();
  for (const auto& button : buttons)
    if (button) button->interactable = false;
}

GF_REGISTER_COMPONENT(TdmDoubleRewardOffer, "TdmDoubleRewardOffer");
