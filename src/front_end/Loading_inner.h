#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

/// Spins the start-up bar's inner ring through its image material's "_Rotation".
class Loading_inner : public engine::Component {
 public:
  /// Degrees per physics tick; negative turns the other way.
  float rotationSpeed = 0.0f;

  static void reflect(engine::TypeBuilder<Loading_inner>& t);
  void start() override;
  void fixedUpdate() override;
  float rotation() const { return rotation_; }

 private:
  std::shared_ptr<engine::Material> mat_;
  float rotation_ = 0.0f;
};
