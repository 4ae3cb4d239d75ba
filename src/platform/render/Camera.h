#pragma once
#include "platform/core/Color.h"
#include "platform/render/CameraMath.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// A view into the scene. Cameras draw in ascending depth, each seeing the layers in its
/// culling mask, with its own field of view (degrees, vertical) and clear.
class Camera : public RenderComponent {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;  // layer bits; -1 sees everything
  ClearFlags clearFlags = ClearFlags::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height as fractions of the screen

  Camera() : RenderComponent(Kind::Camera) {}
  static void reflect(TypeBuilder<Camera>& t);

  /// The first enabled camera tagged "MainCamera", or null.
  static Camera* main();

  /// Projection with the aspect of this camera's part of the screen.
  Projection projection() const;
  /// Screen point (pixels from the bottom-left; z = distance in front) of a world point.
  Vec3 worldToScreenPoint(const Vec3& world) const;
  /// Ray from the camera through a screen point in pixels from the bottom-left.
  Ray screenPointToRay(const Vec2& screen) const;
  /// Pixel size of the part of the screen this camera draws into.
  Vec2 pixelSize() const;
  /// The frame description of this camera.
  CameraView view() const;
};

}  // namespace engine

GF_ENUM_NAMES(engine::ClearFlags, {engine::ClearFlags::Sky, "Skybox"}, {engine::ClearFlags::SolidColour, "SolidColor"},
              {engine::ClearFlags::DepthOnly, "Depth"}, {engine::ClearFlags::Nothing, "Nothing"});
