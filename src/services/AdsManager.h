#pragma once
#include "platform/core/Component.h"

/// The one advertising controller of the running app; it survives every scene load.
class AdsManager : public engine::Component {
 public:
  /// The single live controller (null until the start-up scene has created it).
  static engine::Ref<AdsManager> Instance;

  /// Asks for an interstitial at a break in play (restart, menu, next level).
  void Showinterstitial();

  static void reflect(engine::TypeBuilder<AdsManager>& t);
  void awake() override;
};
