#pragma once
#include "platform/core/Component.h"

/// A coin label that counts up to a new, higher balance instead of jumping to it, so that coins
/// arriving in the menu are seen arriving. The first value and any drop show at once.
class CoinCounter : public engine::Component {
 public:
  /// Real-time seconds of a count-up.
  float countSeconds = 0.8f;

  /// Shows `value`, counting up from the shown value when it is higher.
  void showValue(int value);
  int shownValue() const { return shown_; }
  int targetValue() const { return target_; }

  static void reflect(engine::TypeBuilder<CoinCounter>& t);
  void update() override;

 private:
  void write(int value);

  bool hasValue_ = false;
  int from_ = 0;
  int target_ = 0;
  int shown_ = 0;
  float elapsed_ = 0.0f;
};
