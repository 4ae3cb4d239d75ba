#include "services/GetCoins.h"

#include "front_end/MenuManager.h"
#include "game_flow/GameKeys.h"
#include "services/AdsManager.h"

void GetCoins::reflect(engine::TypeBuilder<GetCoins>& t) {
  t.field("rewardCoins", &GetCoins::rewardCoins)
      .message("Btn_GetFreeCoins", &GetCoins::Btn_GetFreeCoins)
      .message("RewardCoins", &GetCoins::RewardCoins);
}

void GetCoins::Btn_GetFreeCoins() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  // The ad may end after the menu is gone; the reference then reads null and nothing is paid twice.
  engine::Ref<GetCoins> self(this);
  ads->ShowRewarded([self] { if (self) self->RewardCoins(); }, {}, {}, {});
}

void GetCoins::RewardCoins() {
  GameKeys::add(GameKeys::Cash, rewardCoins);
  if (MenuManager* menu = MenuManager::Instance()) menu->CashShown();
}

GF_REGISTER_COMPONENT(GetCoins, "GetCoins");
