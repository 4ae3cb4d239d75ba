/*
 * Holds a shown value and a target: showValue sets the target and either writes it at once or
 * leaves update to approach it. The component is idle while the two are equal.
 */
#include "front_end/CoinCounter.h"

#include <algorithm>
#include <string>

#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

void CoinCounter::reflect(engine::TypeBuilder<CoinCounter>& t) { t.field("countSeconds", &CoinCounter::countSeconds); }

void CoinCounter::showValue(int value) {
  const bool countUp = hasValue_ && value > shown_ && countSeconds > 0.0f;
  hasValue_ = true;
  from_ = shown_;
  target_ = value;
  elapsed_ = 0.0f;
  if (!countUp) write(value);
}

void CoinCounter::update() {
  if (shown_ == target_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const double f = std::min(1.0, static_cast<double>(elapsed_ / countSeconds));
  // Ease out: fast at first, settling on the balance.
  const double eased = 1.0 - (1.0 - f) * (1.0 - f);
  // Counting from 100 to 200, half the time gives f 0.5, eased 0.75 and 175 shown. The difference
  // is taken in double, so it cannot overflow int.
  write(static_cast<int>(static_cast<double>(from_) + (static_cast<double>(target_) - from_) * eased));
  if (f >= 1.0) write(target_);
}

void CoinCounter::write(int value) {
  shown_ = value;
  if (auto* text = getComponent<engine::Text>()) text->text = std::to_string(value);
}

GF_REGISTER_COMPONENT(CoinCounter, "CoinCounter");
