#pragma once
#include "platform/core/Component.h"

namespace engine {
class Light;
}

/// A lamp whose brightness follows smooth noise between two intensities. Its files are not named
/// after the class alone: "Lightflicker" and "LightFlicker" would be one file on a case-blind disk.
class Lightflicker : public engine::Component {
 public:
  float minFlickerIntensity = 0.5f;
  float maxFlickerIntensity = 2.5f;
  /// Where in the noise this lamp reads, so that neighbouring lamps differ.
  float randomintensity = 0.0f;

  static void reflect(engine::TypeBuilder<Lightflicker>& t);
  void awake() override;
  void update() override;
};
