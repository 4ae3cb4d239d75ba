#pragma once
#include "platform/core/Component.h"

/// Lets touches through the fully transparent parts of the image on its object.
class ImageThreshHold : public engine::Component {
 public:
  void awake() override;
};
