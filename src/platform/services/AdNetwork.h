#pragma once
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { AppOpen, Interstitial, Rewarded };
enum class BannerSlot { Top, Bottom, AdaptiveTop, AdaptiveBottom, Rectangle };
/// How a shown ad ended: watched to the end, closed early, or never shown properly.
enum class AdShowResult { Completed, Skipped, Failed };

/// One advertising network as the game uses it. A phone build wraps an SDK; the desktop has
/// the house network. Every call returns at once; outcomes come back through the callbacks on
/// the main thread, from the network's `update`.
class AdNetwork {
 public:
  using Opened = std::function<void()>;
  using Closed = std::function<void(AdShowResult)>;
  virtual ~AdNetwork() = default;

  /// Starts the network; `done` runs once it is ready.
  virtual void initialise(std::function<void()> done) = 0;
  virtual bool initialised() const = 0;
  /// Asks for an ad of `format`; whether one arrives is the network's (no fill is normal).
  virtual void load(AdFormat format, const std::string& unitId) = 0;
  virtual bool isLoaded(AdFormat format) const = 0;
  /// Shows the loaded ad of `format`, which is used up. `opened` runs when it covers the
  /// screen, `closed` exactly once when it is gone (Failed at once when nothing was loaded).
  virtual void show(AdFormat format, Opened opened, Closed closed) = 0;
  virtual void showBanner(BannerSlot slot, const std::string& unitId, int height) = 0;
  virtual void hideBanner(BannerSlot slot) = 0;
  /// Advances the network to `realNow` (seconds of real time).
  virtual void update(float realNow) = 0;
};

}  // namespace engine
