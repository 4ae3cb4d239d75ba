#pragma once
#include <functional>
#include <string>

#include "platform/services/AdNetwork.h"

namespace engine {

/// One of the game's own ads: a mode or a weapon to try.
struct HouseAdCard {
  std::string title;
  std::string body;
};

/// Where the house network shows its cards; the game's overlay implements it. `closeTapped`
/// is the network's to call back when the player closes the card.
class HouseAdView {
 public:
  virtual ~HouseAdView() = default;
  virtual void showCard(const HouseAdCard& card, bool rewarded, std::function<void()> closeTapped) = 0;
  /// Seconds left to watch (0: done); shown as the countdown.
  virtual void setCountdown(float secondsLeft) = 0;
  virtual void hideCard() = 0;
  virtual void showBanner(BannerSlot slot, const HouseAdCard& card, int height) = 0;
  virtual void hideBanner(BannerSlot slot) = 0;
};

}  // namespace engine
