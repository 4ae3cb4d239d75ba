/*
 * Copies the main camera's whole rotation, roll included, on each update; without a main camera
 * nothing changes.
 */
#include "effects/BillBoard.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void BillBoard::update() {
  if (const engine::Camera* camera = engine::Camera::main()) transform()->setRotation(camera->transform()->rotation());
}

GF_REGISTER_COMPONENT(BillBoard, "BillBoard");
