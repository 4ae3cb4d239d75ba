#pragma once
#include <string>
#include <vector>

#include "Rotwalk/OffMeshHeightCurve.h"
#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"

namespace Rotwalk {

/// How links of one animation bool are crossed: the height curve and the crossing time.
struct OffmeshLinksAreas {
  std::string AnimatorBool = "Vault";
  OffMeshHeightCurve offmeshCurve;
  float TransitDuration = 1.5f;

  static void reflect(engine::RecordBuilder<OffmeshLinksAreas>& b) {
    b.field("AnimatorBool", &OffmeshLinksAreas::AnimatorBool)
        .field("offmeshCurve", &OffmeshLinksAreas::offmeshCurve)
        .field("TransitDuration", &OffmeshLinksAreas::TransitDuration);
  }
};

/// Crossing an off-mesh link (jump, vault, climb, drop) along a height curve with its animation.
struct ZombieOffMeshBehaviour : ZombieBehaviour {
  /// A crossing was started and has not finished.
  bool hasTraversed = false;
  /// A crossing is moving the zombie.
  bool isTraversing = false;
  std::string currentAnimatorBool = "Vault";
  float currentTransitDuration = 1.5f;
  OffMeshHeightCurve currentOffmeshCurve;
  std::vector<OffmeshLinksAreas> OffMeshAreas;
  engine::OffMeshLinkData linkData;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 endPos{0.0f};

  /// The crossing routine; one per link.
  engine::Routine TraverseOffmesh();

  static void reflect(engine::RecordBuilder<ZombieOffMeshBehaviour>& b) {
    b.field("currentAnimatorBool", &ZombieOffMeshBehaviour::currentAnimatorBool)
        .field("currentTransitDuration", &ZombieOffMeshBehaviour::currentTransitDuration)
        .field("currentOffmeshCurve", &ZombieOffMeshBehaviour::currentOffmeshCurve)
        .field("OffMeshAreas", &ZombieOffMeshBehaviour::OffMeshAreas);
  }

 private:
  void identifyLink();
  void finish();
};

}  // namespace Rotwalk
