#pragma once
#include <string>
#include <vector>

#include "platform/services/HouseAdNetwork.h"

namespace engine {

class Engine;

/// The primary network's ad units.
struct AdUnitIds {
  std::string appOpen, bannerTop, bannerBottom, interstitial, rewarded;
};

/// Identifiers and switches of the phone's services, from content/services.json: nothing of
/// it is a constant in code.
struct ServicesConfig {
  static constexpr const char* kFile = "services.json";

  bool adsEnabled = true;
  bool testMode = false;
  AdUnitIds units;
  AdUnitIds testUnits;
  std::string fallbackGameId, fallbackTestGameId, interstitialPlacement, rewardedPlacement;
  HouseNetworkSettings primaryHouse, fallbackHouse;

  /// Bytes after which the event log is rotated, and how many rotated files are kept.
  long long eventLogMaxBytes = 256 * 1024;
  int eventLogKeepFiles = 2;

  /// "{id}" stands for the app's identifier.
  std::string storePage, developerPage, privacyPage;
  int reviewFromStart = 4;

  /// Reads the file from the engine's content folder; a missing file means every default (ads
  /// off, no links). Throws ContentError naming the file and field of a bad value.
  static ServicesConfig load(Engine& engine);
  static ServicesConfig parse(const std::string& text, const std::string& file);
  /// The store page of an app with `identifier`.
  std::string storePageFor(const std::string& identifier) const;
};

}  // namespace engine
