#include "services/AdsManager.h"

#include "services/ProgramLifetime.h"

engine::Ref<AdsManager> AdsManager::Instance;

void AdsManager::reflect(engine::TypeBuilder<AdsManager>& t) {
  t.message("Showinterstitial", &AdsManager::Showinterstitial);
}

void AdsManager::awake() { ProgramLifetime::claim(Instance, this); }

// The ad networks and their waiting panel are not wired yet; asking is harmless.
void AdsManager::Showinterstitial() {}

void AdsManager::ShowRewarded(std::function<void()> complete, std::function<void()>, std::function<void()>,
                              std::function<void()>) {
  if (complete) complete();
}

GF_REGISTER_COMPONENT(AdsManager, "AdsManager");
