#pragma once
#include "platform/core/Component.h"

/// The settings' "share usage data" toggle, on the same object as its Toggle: shows and
/// stores the analytics switch.
class AnalyticsToggle : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<AnalyticsToggle>& t);
  void onEnable() override;
  /// Bound to the toggle's change.
  void SetAnalytics(bool on);
};
