#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
}

/// The double-reward buttons of the team-deathmatch end panels: a press records the request
/// with the match, shows a rewarded advertisement and, once it completes, has the match pay
/// the double reward; the buttons then stop taking presses.
class TdmDoubleRewardOffer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> buttons;

  /// Bound to the buttons. Offline, nothing happens.
  void Offer();
  /// At the end of a match: the buttons show only with an internet connection.
  void ShowForConnection();

  static void reflect(engine::TypeBuilder<TdmDoubleRewardOffer>& t);

 private:
  void paid();
};
