#pragma once
#include "platform/core/Component.h"

namespace engine {

class RenderModule;

/// Base of the components the render module gathers each frame: they are listed with the
/// module while enabled in an active object, and only then cost anything.
class RenderComponent : public Component {
 public:
  enum class Kind : uint8_t { MeshRenderer, Camera, Light, LineRenderer, ParticleSystem, SpriteBillboard, Outline, RenderSettings, Count };

  explicit RenderComponent(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

  void onEnable() override;
  void onDisable() override;
  /// The module is going away first (engine teardown); forget it.
  void detachFromModule() { module_ = nullptr; }

 protected:
  RenderModule* module_ = nullptr;

 private:
  Kind kind_;
};

}  // namespace engine
