#pragma once
// Gives the program's advertising controller networks whose every ad is watched to the end.
#include <memory>

#include "services/AdsManager.h"
#include "support/FakeAdNetwork.h"

namespace services::test {

inline engine::test::FakeAdNetwork* useWatchedAds(AdsManager& ads) {
  auto primary = std::make_unique<engine::test::FakeAdNetwork>();
  engine::test::FakeAdNetwork* shown = primary.get();
  ads.useNetworks(std::move(primary), std::make_unique<engine::test::FakeAdNetwork>());
  return shown;
}

}  // namespace services::test
