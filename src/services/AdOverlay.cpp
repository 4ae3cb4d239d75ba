/*
 * Shows advertising cards, a wait panel and banners on objects laid out in the scene, starting
 * with all of them hidden. showCard() stores the close callback and the card's kind;
 * setCountdown() words its text by that kind, and CloseCard() passes the tap to the callback until
 * hideCard() drops it. Banners work apart from the card and are found by slot.
 */
#include "services/AdOverlay.h"

#include <cmath>

#include "game_flow/UiText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void AdOverlay::reflect(engine::TypeBuilder<AdOverlay>& t) {
  t.field("panelInter", &AdOverlay::panelInter)
      .field("card", &AdOverlay::card)
      .field("cardKind", &AdOverlay::cardKind)
      .field("cardTitle", &AdOverlay::cardTitle)
      .field("cardBody", &AdOverlay::cardBody)
      .field("countdown", &AdOverlay::countdown)
      .field("banners", &AdOverlay::banners)
      .message("CloseCard", &AdOverlay::CloseCard);
}

void AdOverlay::awake() {
  showWaitPanel(false);
  if (card) card->setActive(false);
  for (auto& b : banners)
    if (b) b->setActive(false);
}

void AdOverlay::showWaitPanel(bool shown) {
  if (panelInter) panelInter->setActive(shown);
}

bool AdOverlay::waitPanelShown() const { return panelInter && panelInter->activeSelf(); }
bool AdOverlay::cardShown() const { return card && card->activeSelf(); }

void AdOverlay::setPassThrough(bool passThrough) {
  // The group's flag has the opposite sense: passing touches through means not blocking them.
  if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) group->blocksRaycasts = !passThrough;
}

void AdOverlay::showCard(const engine::HouseAdCard& shown, bool rewarded, std::function<void()> closeTapped) {
  closeTapped_ = std::move(closeTapped);
  rewarded_ = rewarded;
  UiText::show(cardKind, rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT");
  UiText::show(cardTitle, shown.title);
  UiText::show(cardBody, shown.body);
  if (card) card->setActive(true);
}

void AdOverlay::setCountdown(float secondsLeft) {
  // Rounded up, so 4.2 seconds reads 5 and 0.3 still reads 1; the final text appears only at zero
  // or below.
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  if (whole > 0) UiText::show(countdown, (rewarded_ ? "Reward in " : "Close in ") + std::to_string(whole));
  else UiText::show(countdown, rewarded_ ? "Reward earned" : "");
}

void AdOverlay::hideCard() {
  closeTapped_ = nullptr;
  if (card) card->setActive(false);
}

void AdOverlay::CloseCard() {
  // Calls a copy, because the callback may lead to hideCard(), which clears `closeTapped_` while
  // the call is still running.
  if (auto close = closeTapped_) close();
}

engine::GameObject* AdOverlay::banner(engine::BannerSlot slot) const {
  const auto i = static_cast<size_t>(slot);
  // A slot past the end of the list yields null, which both banner methods take as nothing to do.
  return i < banners.size() ? banners[i].get() : nullptr;
}

void AdOverlay::showBanner(engine::BannerSlot slot, const engine::HouseAdCard& shown, int height) {
  engine::GameObject* b = banner(slot);
  if (!b) return;
  // A height of 0 or less keeps the height from the layout.
  if (auto* rect = b->getComponent<engine::RectTransform>(); rect && height > 0)
    rect->sizeDelta.y = static_cast<float>(height);
  // The text is looked for on the first child only; without one the banner still appears, with its
  // text unchanged.
  if (auto* label = b->transform()->childCount() ? b->transform()->child(0)->gameObject()->getComponent<engine::Text>() : nullptr)
    label->text = shown.title + "  -  " + shown.body;
  b->setActive(true);
}

void AdOverlay::hideBanner(engine::BannerSlot slot) {
  if (engine::GameObject* b = banner(slot)) b->setActive(false);
}

GF_REGISTER_COMPONENT(AdOverlay, "AdOverlay");
