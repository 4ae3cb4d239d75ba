/*
 * Chooses between a primary and a fallback ad network and shows their interstitials, rewarded ads
 * and banners. awake claims the single instance and builds the overlay; the first onEnable picks
 * the identifiers, creates the networks with that overlay and requests the first ads, so awake
 * must come first. update then drives everything: it ticks the networks, runs the queue filled by
 * runAfter, closes an overdue waiting panel and stops the game clock under a card. Without update
 * no delayed ad appears and no primary reward is paid.
 */
#include "services/AdsManager.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/Toast.h"
#include "services/AdOverlay.h"
#include "services/ProgramLifetime.h"

using engine::AdFormat;
using engine::AdShowResult;
using engine::BannerSlot;

engine::Ref<AdsManager> AdsManager::Instance;

namespace {
constexpr const char* kUnavailable = "No video available right now, try again later";
// Seconds from the waiting panel to the ad. kPanelHideDelay is counted on from there, so the panel
// lasts at most 0.5 + 2.5 = 3 seconds.
constexpr float kPanelShowDelay = 0.5f;
constexpr float kPanelHideDelay = 2.5f;
constexpr float kRewardDelay = 0.5f;
constexpr float kRewardedRequestDelay = 2.0f;
constexpr int kAdaptiveHeight = 90;

float realNow() { return engine::Time::realtimeSinceStartup(); }
const engine::ServicesConfig& config() { return engine::Engine::current().module<engine::ServicesModule>().config(); }
void fillIfEmpty(std::string& field, const std::string& value) {
  if (field.empty()) field = value;
}
}  // namespace

void AdsManager::reflect(engine::TypeBuilder<AdsManager>& t) {
  t.field("AppOpenId", &AdsManager::AppOpenId)
      .field("BannerTopId", &AdsManager::BannerTopId)
      .field("BannerBottomId", &AdsManager::BannerBottomId)
      .field("InterstitialId", &AdsManager::InterstitialId)
      .field("RewardedId", &AdsManager::RewardedId)
      .field("AdNetworkGameId", &AdsManager::AdNetworkGameId)
      .field("TestMode", &AdsManager::TestMode)
      .field("overlay", &AdsManager::overlay)
      .message("Showinterstitial", &AdsManager::Showinterstitial);
}

void AdsManager::awake() {
  // A component that fails to claim the instance builds no overlay, and onEnable turns it away by
  // the same test.
  if (!ProgramLifetime::claim(Instance, this)) return;
  delayTime = 0.0f;
  if (overlay) {
    engine::GameObject* built = engine::instantiate(overlay.get(), transform());
    // May stay null, with no template or no AdOverlay on it, so the uses of view_ in this class
    // check it first.
    view_ = built ? built->getComponent<AdOverlay>() : nullptr;
  }
  if (view_) view_->setPassThrough(engine::Engine::current().application().unattended);
}

// Takes ownership of both networks, either of which may be null. Called before the first enable,
// it keeps onEnable from creating its own; called after, it initialises the new pair at once.
void AdsManager::useNetworks(std::unique_ptr<engine::AdNetwork> primary, std::unique_ptr<engine::AdNetwork> fallback) {
  primary_ = std::move(primary);
  fallback_ = std::move(fallback);
  networksInjected_ = true;
  if (enabledOnce_) initialiseNetworks();
}

void AdsManager::onEnable() {
  // Enabling the object again must not request a second set of ads.
  if (enabledOnce_ || Instance.get() != this) return;
  enabledOnce_ = true;
  chooseIdentifiers();
  if (!networksInjected_ && config().adsEnabled) createHouseNetworks();
  initialiseNetworks();
  engine::Engine::current().module<engine::ServicesModule>().shell().keepScreenOn();
}

// In test mode the configured test units replace whatever the scene data holds. Otherwise a scene
// value wins and the configuration only fills gaps: a scene "a" against a configured "b" stays
// "a", while an empty one becomes "b".
void AdsManager::chooseIdentifiers() {
  const engine::ServicesConfig& c = config();
  TestMode = TestMode || c.testMode;
  const engine::AdUnitIds& units = TestMode ? c.testUnits : c.units;
  for (auto [field, value] : {std::pair{&AppOpenId, &units.appOpen}, {&BannerTopId, &units.bannerTop},
                              {&BannerBottomId, &units.bannerBottom}, {&InterstitialId, &units.interstitial},
                              {&RewardedId, &units.rewarded}}) {
    if (TestMode) *field = *value;
    fillIfEmpty(*field, *value);
    // Reached with an empty field only if the configuration has no value either; the networks then
    // get a non-empty identifier all the same.
    fillIfEmpty(*field, "unused");
  }
  if (TestMode) AdNetworkGameId = c.fallbackTestGameId;
  fillIfEmpty(AdNetworkGameId, c.fallbackGameId);
  INTER_PLACEMENT = c.interstitialPlacement;
  REWARDED_PLACEMENT = c.rewardedPlacement;
}

void AdsManager::createHouseNetworks() {
  const engine::ServicesConfig& c = config();
  const bool unattended = engine::Engine::current().application().unattended;
  // Copies, so setting `unattended` leaves the shared configuration untouched.
  engine::HouseNetworkSettings primary = c.primaryHouse, fallback = c.fallbackHouse;
  primary.unattended = fallback.unattended = unattended;
  // Both networks draw on the same overlay.
  primary_ = std::make_unique<engine::HouseAdNetwork>(primary, view_);
  fallback_ = std::make_unique<engine::HouseAdNetwork>(fallback, view_);
}

void AdsManager::initialiseNetworks() {
  if (primary_) {
    primary_->initialise([this] {
      primary_->load(AdFormat::AppOpen, AppOpenId);
      primary_->load(AdFormat::Interstitial, InterstitialId);
      // The rewarded request goes through the queue and follows the other two by two seconds.
      runAfter(kRewardedRequestDelay, [this] { primary_->load(AdFormat::Rewarded, RewardedId); });
    });
  }
  initialiseFallback();
}

// Also called from Showinterstitial, as another try when the fallback is not initialised by then.
void AdsManager::initialiseFallback() {
  if (!fallback_) return;
  fallback_->initialise([this] {
    fallback_->load(AdFormat::Rewarded, REWARDED_PLACEMENT);
    fallback_->load(AdFormat::Interstitial, INTER_PLACEMENT);
  });
}

void AdsManager::update() {
  const float now = realNow();
  if (primary_) primary_->update(now);
  if (fallback_) fallback_->update(now);
  // Actions may add more; run only those due now, in order.
  for (size_t i = 0; i < delayed_.size();) {
    // Entries not yet due are stepped over. With A due, B later and C due, A and C run in that
    // order and B stays.
    if (delayed_[i].at > now) {
      ++i;
      continue;
    }
    // Moved out and erased before the call, because the action may itself queue another and so
    // reallocate the vector. The index stays put, since the next entry has slid into its place.
    Callback action = std::move(delayed_[i].action);
    delayed_.erase(delayed_.begin() + static_cast<long>(i));
    action();
  }
  // Closes the panel when no ad has opened or closed to do it.
  if (panelHideAt_ && now >= *panelHideAt_) hideWaitingPanel();
  holdPlayWhileCardShows();
}

void AdsManager::holdPlayWhileCardShows() {
  const bool card = view_ && view_->cardShown() && !engine::Engine::current().application().unattended;
  // The scale is saved only while above zero, so the zero set here is not saved a frame later. A
  // game already paused when the card appears has nothing saved and stays paused afterwards.
  if (card) {
    // A level that starts under the card sets its own scale: keep that one for afterwards.
    if (engine::Time::timeScale() > 0.0f) heldScale_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.0f);
  } else if (heldScale_) {
    engine::Time::setTimeScale(*heldScale_);
    heldScale_.reset();
  }
}

// Deadlines use real time, so they still fall due while the time scale is 0.
void AdsManager::runAfter(float seconds, Callback action) { delayed_.push_back({realNow() + seconds, std::move(action)}); }

bool AdsManager::adsUsable() const { return (primary_ || fallback_) && engine::Application::internetReachable(); }

// ---- interstitials ----

void AdsManager::Showinterstitial() {
  // Offline or with ads off nothing is shown and nobody waits.
  if (!adsUsable()) return;
  // The first break of the run tries the app-open ad and starts the interval for the later ones.
  if (appopenCount == 0) {
    delayTime = engine::Time::time();
    openWaitingPanel(0);
  } else if (engine::Time::time() - delayTime > ad_delay) {
    // The interval restarts before a network is chosen, so a try that finds no ad uses it up too.
    delayTime = engine::Time::time();
    if (primary_ && primary_->isLoaded(AdFormat::Interstitial)) {
      openWaitingPanel(1);
    } else if (fallback_ && fallback_->initialised()) {
      // The fallback need only be initialised here, not loaded. The primary had nothing ready, so
      // it is asked again for a later break.
      openWaitingPanel(2);
      if (primary_) primary_->load(AdFormat::Interstitial, InterstitialId);
    } else {
      // Neither network can serve: both are prompted for next time and no panel opens, so the
      // player doesn't wait for nothing.
      initialiseFallback();
      if (primary_) primary_->load(AdFormat::Interstitial, InterstitialId);
      return;
    }
  }
  appopenCount += 1;
}

// `choice` is 0 for the app-open ad, 1 for the primary's interstitial and 2 for the fallback's. A
// panel opened at 10.0 seconds asks for its ad at 10.5 and is gone by 13.0 at the latest.
void AdsManager::openWaitingPanel(int choice) {
  if (view_) view_->showWaitPanel(true);
  panelHideAt_ = realNow() + kPanelShowDelay + kPanelHideDelay;
  runAfter(kPanelShowDelay, [this, choice] { showChoice(choice); });
}

void AdsManager::showChoice(int choice) {
  auto opened = [this] { hideWaitingPanel(); };
  switch (choice) {
    case 0: showAppOpen(); break;
    case 1:
      // Leaving without an ad does not close the panel; the deadline in update does.
      if (!primary_) break;
      primary_->show(AdFormat::Interstitial, opened, [this](AdShowResult) { hideWaitingPanel(); });
      // The primary's next interstitial is requested straight after the show call, the fallback's
      // only once its ad has closed.
      primary_->load(AdFormat::Interstitial, InterstitialId);
      break;
    default:
      if (!fallback_) break;
      fallback_->show(AdFormat::Interstitial, opened, [this](AdShowResult) {
        hideWaitingPanel();
        fallback_->load(AdFormat::Interstitial, INTER_PLACEMENT);
      });
      break;
  }
}

// One chance per run: the ad requested at start, shown on the first break if it arrived.
void AdsManager::showAppOpen() {
  if (!primary_ || !engine::Application::internetReachable() || !primary_->isLoaded(AdFormat::AppOpen)) return;
  // Nothing in this class brings the banners back by itself; they return with the next Show call.
  HideAllBanners();
  primary_->show(AdFormat::AppOpen, [this] { hideWaitingPanel(); }, [this](AdShowResult) { hideWaitingPanel(); });
}

// Reached when an ad opens, when it closes and on timeout. Clearing the deadline keeps update from
// coming here again each frame.
void AdsManager::hideWaitingPanel() {
  panelHideAt_.reset();
  if (view_) view_->showWaitPanel(false);
}

bool AdsManager::waitingPanelShown() const { return view_ && view_->waitPanelShown(); }

// ---- rewarded ----

bool AdsManager::RewardedAvailable() const {
  if (!adsUsable()) return false;
  return (primary_ && primary_->isLoaded(AdFormat::Rewarded)) || (fallback_ && fallback_->isLoaded(AdFormat::Rewarded));
}

// Runs the caller's callback directly, without storing it, so the callbacks of an earlier request
// stay as they are.
void AdsManager::sayUnavailable(const Callback& unknown) {
  engine::Toast::show(kUnavailable, 2.5f);
  if (unknown) unknown();
}

void AdsManager::ShowRewarded(Callback complete, Callback skiped, Callback clicked, Callback unknown) {
  // A second tap while an ad is on screen must not take the first one's reward away.
  if (view_ && view_->cardShown()) return;
  if (!RewardedAvailable()) {
    sayUnavailable(unknown);
    return;
  }
  // Stored only once an ad is known to be loaded, so a refused request replaces nothing.
  _Complted = std::move(complete);
  _Skipped = std::move(skiped);
  _Clicked = std::move(clicked);
  _Unknown = std::move(unknown);
  // 0 while the ad is pending, 2 once completed, −1 after the outcome has been handled.
  Reward_Result = 0;
  if (primary_ && primary_->isLoaded(AdFormat::Rewarded)) {
    primary_->show(AdFormat::Rewarded, {}, [this](AdShowResult r) { onPrimaryRewardedClosed(r); });
    return;
  }
  // No null check is needed: RewardedAvailable was true and the primary has no ad loaded, so the
  // fallback exists and holds one.
  fallback_->show(AdFormat::Rewarded, {}, [this](AdShowResult r) { onFallbackRewardedClosed(r); });
  if (primary_) primary_->load(AdFormat::Rewarded, RewardedId);
}

// Records the result at once but pays half a second later through the queue. The next rewarded ad
// is requested then, whether or not this one was completed.
void AdsManager::onPrimaryRewardedClosed(AdShowResult result) {
  if (result == AdShowResult::Completed) Reward_Result = 2;
  runAfter(kRewardDelay, [this] {
    if (Reward_Result == 2 && _Complted) {
      // Moved to a local first, so a callback that calls ShowRewarded can store a new one without
      // destroying the function being run.
      Callback paid = std::move(_Complted);
      paid();
    }
    Reward_Result = -1;
    if (primary_) primary_->load(AdFormat::Rewarded, RewardedId);
  });
}

void AdsManager::onFallbackRewardedClosed(AdShowResult result) {
  // Picks one callback; a result that is neither Completed nor Skipped goes to the unknown one.
  Callback outcome = result == AdShowResult::Completed ? std::move(_Complted)
                     : result == AdShowResult::Skipped ? std::move(_Skipped)
                                                       : std::move(_Unknown);
  // A moved-from std::function has an unspecified state, so all three are emptied. This comes
  // before the call, as the outcome may start another ad and store its own callbacks.
  _Complted = _Skipped = _Unknown = nullptr;
  if (outcome) outcome();
  fallback_->load(AdFormat::Rewarded, REWARDED_PLACEMENT);
}

// ---- banners ----

void AdsManager::ShowBannerTop() {
  // Showing a banner needs a connection as well as the primary network; otherwise the call does
  // nothing, and it is not repeated later.
  if (adsUsable() && primary_) primary_->showBanner(BannerSlot::Top, BannerTopId, 0);
}
void AdsManager::ShowBannerBottom() {
  if (adsUsable() && primary_) primary_->showBanner(BannerSlot::Bottom, BannerBottomId, 0);
}
void AdsManager::ShowAdaptiveBannerTop(int size) {
  if (adsUsable() && primary_) primary_->showBanner(BannerSlot::AdaptiveTop, BannerTopId, size);
}
void AdsManager::ShowAdaptiveBannerBottom(int size) {
  if (adsUsable() && primary_) primary_->showBanner(BannerSlot::AdaptiveBottom, BannerTopId, size);
}
void AdsManager::ShowRectangle() {
  if (adsUsable() && primary_) primary_->showBanner(BannerSlot::Rectangle, BannerBottomId, 0);
}
void AdsManager::HideBannerTop() {
  // Hiding does not ask for a connection, so a banner can be taken down after going offline.
  if (primary_) primary_->hideBanner(BannerSlot::Top);
}
void AdsManager::HideBannerBottom() {
  if (primary_) primary_->hideBanner(BannerSlot::Bottom);
}
void AdsManager::HideAdaptiveBannerTop() {
  // The adaptive places are cleared on both networks, the other places on the primary alone.
  if (primary_) primary_->hideBanner(BannerSlot::AdaptiveTop);
  if (fallback_) fallback_->hideBanner(BannerSlot::AdaptiveTop);
}
void AdsManager::HideAdaptiveBannerBottom() {
  if (primary_) primary_->hideBanner(BannerSlot::AdaptiveBottom);
  if (fallback_) fallback_->hideBanner(BannerSlot::AdaptiveBottom);
}
void AdsManager::HideRectangle() {
  if (primary_) primary_->hideBanner(BannerSlot::Rectangle);
}
void AdsManager::HideAllBanners() {
  HideBannerTop();
  HideBannerBottom();
  HideAdaptiveBannerTop();
  HideAdaptiveBannerBottom();
  HideRectangle();
}

GF_REGISTER_COMPONENT(AdsManager, "AdsManager");
