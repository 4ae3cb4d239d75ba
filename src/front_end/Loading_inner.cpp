/*
 * Advances an angle every physics tick and writes it to the image's material.
 */
#include "front_end/Loading_inner.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void Loading_inner::reflect(engine::TypeBuilder<Loading_inner>& t) {
  t.field("rotationSpeed", &Loading_inner::rotationSpeed);
}

void Loading_inner::start() {
  if (auto* image = gameObject()->getComponent<engine::Image>()) mat_ = image->material.asset;
  if (mat_) rotation_ = mat_->getFloat("_Rotation");
}

void Loading_inner::fixedUpdate() {
  rotation_ += rotationSpeed;
  // Wraps to the opposite end and drops the remainder: 358 plus 5 gives 0, and 2 minus 5 gives
  // 360.
  if (rotation_ <= 0.0f) rotation_ = 360.0f;
  else if (rotation_ >= 360.0f) rotation_ = 0.0f;
  if (mat_) mat_->setFloat("_Rotation", rotation_);
}

GF_REGISTER_COMPONENT(Loading_inner, "Loading_inner");
