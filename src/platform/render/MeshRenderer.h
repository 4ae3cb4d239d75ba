#pragma once
#include <memory>

#include "platform/core/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// Draws a primitive mesh of the given size with a material. The material asset is shared;
/// material() makes this renderer its own copy on first use, so gameplay can change it alone.
class MeshRenderer : public RenderComponent {
 public:
  MeshKind mesh = MeshKind::Box;
  Vec3 size{1.0f};
  AssetRef<Material> sharedMaterialRef;

  MeshRenderer() : RenderComponent(Kind::MeshRenderer) {}
  static void reflect(TypeBuilder<MeshRenderer>& t);

  /// This renderer's own material, copied from the shared one the first time it is asked for.
  Material& material();
  /// The shared material (null when none is set: the renderer draws plain white).
  Material* sharedMaterial() const { return sharedMaterialRef.get(); }
  /// Replaces the shared material and drops this renderer's own copy.
  void setSharedMaterial(std::shared_ptr<Material> m);
  /// The material drawn: the renderer's copy if it has one, else the shared one.
  Material* drawnMaterial() const { return instance_ ? instance_.get() : sharedMaterialRef.get(); }
  bool hasOwnMaterial() const { return instance_ != nullptr; }
  MeshShape shape() const { return {mesh, size}; }

 private:
  std::shared_ptr<Material> instance_;
};

}  // namespace engine

GF_ENUM_NAMES(engine::MeshKind, {engine::MeshKind::Box, "box"}, {engine::MeshKind::Ramp, "ramp"},
              {engine::MeshKind::Cylinder, "cylinder"}, {engine::MeshKind::Sphere, "sphere"},
              {engine::MeshKind::Capsule, "capsule"}, {engine::MeshKind::Plane, "plane"},
              {engine::MeshKind::Quad, "quad"});
