#pragma once
#include "platform/core/Component.h"

namespace Rotwalk {

class RotwalkZombieStateManager;

enum class FoodAvailability { Available = 0, UnAvailable = 1 };

/// Something a hungry zombie walks to and eats; one zombie reserves it at a time.
class RotwalkZombieFood : public engine::Component {
 public:
  FoodAvailability _availability = FoodAvailability::Available;
  /// The last zombie that touched the food while it was reserved.
  engine::Ref<RotwalkZombieStateManager> _Zombie;

  void ToggleFoodAvailability(FoodAvailability _a) { _availability = _a; }
  void onTriggerEnter(engine::Collider* other) override;

  static void reflect(engine::TypeBuilder<RotwalkZombieFood>& t);
};

}  // namespace Rotwalk

GF_ENUM_NAMES(Rotwalk::FoodAvailability, {Rotwalk::FoodAvailability::Available, "Available"},
              {Rotwalk::FoodAvailability::UnAvailable, "UnAvailable"});
