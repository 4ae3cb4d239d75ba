#include "services/AdsManager.h"

#include "services/ProgramLifetime.h"

engine::Ref<AdsManager> AdsManager::Instance;

void AdsManager::reflect(engine::TypeBuilder<AdsManager>& t) {
  t.message("Showinterstitial", &AdsManager::Showinterstitial);
}

void AdsManager::awake() { ProgramLifetime::claim(Instance, this); }

// The ad networks and their waiting panel are not wired yet; asking is harmless.
void AdsManager::Showinterstitial() {}

GF_REGISTER_COMPONENT(AdsManager, "AdsManager");
