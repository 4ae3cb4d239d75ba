#pragma once
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/HouseAdView.h"

namespace engine {

struct HouseNetworkSettings {
  std::string name = "house";
  /// Chance that a load finds an ad, 0..1.
  float fillRate = 1.0f;
  /// Seconds between a request and its answer.
  float loadSeconds = 0.5f;
  float initialiseSeconds = 0.2f;
  /// How long a card must be watched: a rewarded card pays only after all of it.
  float rewardedSeconds = 5.0f;
  float interstitialSeconds = 3.0f;
  /// Nobody at the screen (headless runs): a card watches itself to the end and closes.
  bool unattended = false;
  uint32_t seed = 1;
  std::vector<HouseAdCard> cards;
};

/// The desktop's ad network: the game's own cards with a countdown and a close button. Fill is
/// drawn per load from its own generator, so ads never change the game's random sequence.
class HouseAdNetwork : public AdNetwork {
 public:
  HouseAdNetwork(HouseNetworkSettings settings, HouseAdView* view);

  void initialise(std::function<void()> done) override;
  bool initialised() const override { return initialised_; }
  void load(AdFormat format, const std::string& unitId) override;
  bool isLoaded(AdFormat format) const override { return slot(format).loaded; }
  void show(AdFormat format, Opened opened, Closed closed) override;
  void showBanner(BannerSlot slot, const std::string& unitId, int height) override;
  void hideBanner(BannerSlot slot) override;
  void update(float realNow) override;

  /// The player's close button: before the countdown ends a rewarded card counts as skipped.
  void closeTapped();
  bool showing() const { return showing_.has_value(); }
  void setView(HouseAdView* view) { view_ = view; }

 private:
  struct Slot {
    bool loaded = false;
    std::optional<float> answerAt;  // a pending request
  };
  struct Showing {
    AdFormat format;
    float endsAt = 0.0f;
    Closed closed;
  };
  Slot& slot(AdFormat f) { return slots_[static_cast<size_t>(f)]; }
  const Slot& slot(AdFormat f) const { return slots_[static_cast<size_t>(f)]; }
  const HouseAdCard& nextCard();
  void finish(AdShowResult result);

  HouseNetworkSettings settings_;
  HouseAdView* view_;
  std::mt19937 fill_;
  std::array<Slot, 3> slots_{};
  float now_ = 0.0f;
  std::optional<float> initialisedAt_;
  std::function<void()> onInitialised_;
  bool initialised_ = false;
  std::optional<Showing> showing_;
  size_t nextCard_ = 0;
};

}  // namespace engine
