#pragma once
#include <vector>

#include "Skirmark/SoldierContact.h"

namespace Skirmark {

/// What the soldiers of one side tell each other: a call-out reaches the squad mates only
/// after a delay (somebody has to shout it), and a soldier hears each call-out once.
class SquadRadio {
 public:
  struct CallOut {
    SoldierContact contact;
    bool friendlySide = false;
    float deliverAt = 0.0f;
    /// The caller, who does not need its own news.
    const void* from = nullptr;
  };

  /// Posts what `from` learned; it reaches its side at `contact.time + delay`.
  static void post(const SoldierContact& contact, bool friendlySide, const void* from, float delay);
  /// The call-outs still on the air.
  static const std::vector<CallOut>& onAir();
  static void clear();
};

}  // namespace Skirmark
