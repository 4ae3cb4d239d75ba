/*
 * Keeps its own running angles instead of reading the transform back each frame: awake copies the
 * starting rotation into them, and update adds the frame's step to the chosen axes.
 */
#include "effects/ParticleRotation.h"

#include "platform/core/Clock.h"
#include "platform/core/Transform.h"

void ParticleRotation::reflect(engine::TypeBuilder<ParticleRotation>& t) {
  t.field("RotateSpeed", &ParticleRotation::RotateSpeed)
      .field("RotateX", &ParticleRotation::RotateX)
      .field("RotateY", &ParticleRotation::RotateY)
      .field("RotateZ", &ParticleRotation::RotateZ)
      .field("OriAngleX", &ParticleRotation::OriAngleX)
      .field("OriAngleY", &ParticleRotation::OriAngleY)
      .field("OriAngleZ", &ParticleRotation::OriAngleZ);
}

void ParticleRotation::awake() {
  const engine::Vec3 e = transform()->eulerAngles();
  OriAngleX = e.x;
  OriAngleY = e.y;
  OriAngleZ = e.z;
}

void ParticleRotation::update() {
  const float step = engine::Time::deltaTime() * RotateSpeed;
  if (RotateX) OriAngleX += step;
  if (RotateY) OriAngleY += step;
  if (RotateZ) OriAngleZ += step;
  // All three are written, so an axis that is not chosen is held at its stored angle.
  transform()->setEulerAngles({OriAngleX, OriAngleY, OriAngleZ});
}

GF_REGISTER_COMPONENT(ParticleRotation, "ParticleRotation");
