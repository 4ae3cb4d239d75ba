/*
 * Plays the game's own cards as ads, timed by a clock that moves only in update. The initialise
 * and load calls note when their answer is due, and update compares that with now_ to report
 * readiness or draw the fill. A shown card uses up its slot and ends through closeTapped or, when
 * unattended, through update, and both paths lead to finish.
 */
#include "platform/services/HouseAdNetwork.h"

#include <algorithm>

namespace engine {

namespace {
const HouseAdCard kFallbackCard{"GUNFRONT", "Play more, earn more"};
}

HouseAdNetwork::HouseAdNetwork(HouseNetworkSettings settings, HouseAdView* view)
    : settings_(std::move(settings)), view_(view), fill_(settings_.seed) {}

void HouseAdNetwork::initialise(std::function<void()> done) {
  onInitialised_ = std::move(done);
  initialisedAt_ = now_ + settings_.initialiseSeconds;
}

void HouseAdNetwork::load(AdFormat format, const std::string&) {
  Slot& s = slot(format);
  // A repeated request changes nothing, so it cannot push back an answer that is already pending.
  if (s.loaded || s.answerAt) return;
  s.answerAt = now_ + settings_.loadSeconds;
}

void HouseAdNetwork::show(AdFormat format, Opened opened, Closed closed) {
  Slot& s = slot(format);
  // When another card is showing or there is no view, the slot stays loaded for a later attempt.
  if (!s.loaded || showing_ || !view_) {
    if (closed) closed(AdShowResult::Failed);
    return;
  }
  s.loaded = false;
  const float seconds = format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  showing_ = Showing{format, now_ + seconds, std::move(closed)};
  view_->showCard(nextCard(), format == AdFormat::Rewarded, [this] { closeTapped(); });
  view_->setCountdown(seconds);
  if (opened) opened();
}

void HouseAdNetwork::showBanner(BannerSlot banner, const std::string&, int height) {
  if (view_) view_->showBanner(banner, nextCard(), height);
}

void HouseAdNetwork::hideBanner(BannerSlot banner) {
  if (view_) view_->hideBanner(banner);
}

void HouseAdNetwork::update(float realNow) {
  now_ = realNow;
  if (initialisedAt_ && now_ >= *initialisedAt_) {
    initialisedAt_.reset();
    initialised_ = true;
    if (auto done = std::move(onInitialised_)) done();
  }
  for (Slot& s : slots_) {
    if (!s.answerAt || now_ < *s.answerAt) continue;
    s.answerAt.reset();
    // At a fillRate of 0.25 about one load in four finds an ad. An unfilled slot has no pending
    // answer left, so it can be requested again.
    s.loaded = std::uniform_real_distribution<float>(0.0f, 1.0f)(fill_) < settings_.fillRate;
  }
  if (!showing_) return;
  const float left = std::max(0.0f, showing_->endsAt - now_);
  if (view_) view_->setCountdown(left);
  // With a player present the card stays open at 0 until it is closed by hand.
  if (left <= 0.0f && settings_.unattended) finish(AdShowResult::Completed);
}

void HouseAdNetwork::closeTapped() {
  if (!showing_) return;
  const bool watched = now_ >= showing_->endsAt;
  // An interstitial asks nothing of the player; only a rewarded card can be cut short.
  finish(watched || showing_->format != AdFormat::Rewarded ? AdShowResult::Completed : AdShowResult::Skipped);
}

void HouseAdNetwork::finish(AdShowResult result) {
  // The callback is moved out and the state cleared first, so closed may call show again at once.
  Closed closed = std::move(showing_->closed);
  showing_.reset();
  if (view_) view_->hideCard();
  if (closed) closed(result);
}

const HouseAdCard& HouseAdNetwork::nextCard() {
  if (settings_.cards.empty()) return kFallbackCard;
  // Full cards and banners share the counter: with three cards the picks run 0, 1, 2, 0.
  return settings_.cards[nextCard_++ % settings_.cards.size()];
}

}  // namespace engine
