/*
 * Turns a camera component's settings and transform into projections, screen conversions and the
 * per-frame CameraView. The maths is left to CameraMath, which works in pixels of the camera's own
 * viewport; the methods here shift between those and whole-screen pixels using `rect`. Size and
 * aspect are computed afresh on each call from the current screen size.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"

namespace engine {

GF_REGISTER_COMPONENT(Camera, "Camera");

void Camera::reflect(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("cullingMask", &Camera::cullingMask)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("rect", &Camera::rect);
}

Camera* Camera::main() { return RenderModule::current().mainCamera(); }

Vec2 Camera::pixelSize() const {
  Vec2 screen(RenderModule::current().screenSize());
  return {screen.x * rect.z, screen.y * rect.w};
}

Projection Camera::projection() const {
  Projection p;
  p.fovY = fieldOfView;
  p.nearClip = nearClipPlane;
  p.farClip = farClipPlane;
  Vec2 px = pixelSize();
  // A viewport without height gets aspect 1 instead of a division by zero.
  p.aspect = px.y > 0.0f ? px.x / px.y : 1.0f;
  return p;
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  Vec2 screen(RenderModule::current().screenSize());
  Vec3 s = CameraMath::worldToScreen(transform()->localToWorldMatrix(), projection(), pixelSize(), world);
  // On a 1920-wide screen with rect.x = 0.5, a local x of 480 becomes 1440.
  return {s.x + rect.x * screen.x, s.y + rect.y * screen.y, s.z};
}

Ray Camera::screenPointToRay(const Vec2& point) const {
  Vec2 screen(RenderModule::current().screenSize());
  // Undoes the shift made by worldToScreenPoint(), since CameraMath expects viewport pixels.
  Vec2 local = point - Vec2(rect.x * screen.x, rect.y * screen.y);
  return CameraMath::screenPointToRay(transform()->localToWorldMatrix(), projection(), pixelSize(), local);
}

CameraView Camera::view() const {
  CameraView v;
  v.world = transform()->localToWorldMatrix();
  v.projection = projection();
  v.depth = depth;
  // The cast keeps the bits, so -1 becomes a mask with all 32 layers set.
  v.cullingMask = static_cast<uint32_t>(cullingMask);
  v.clear = clearFlags;
  v.background = backgroundColor.vec();
  v.viewport = rect;
  return v;
}

}  // namespace engine
