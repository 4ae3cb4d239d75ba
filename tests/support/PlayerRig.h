#pragma once
// A player built in code as the player template lays it out: the body with its capsule, look,
// inventory and two sound sources; the pitch camera carrying the main camera; nine weapon slots
// under the camera. Plus a floor and boxes to stand on, under and touch.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"

namespace player::test {

using namespace engine;

inline constexpr int kPlayerLayer = 8;
inline constexpr int kSlots = 9;

struct PlayerRig {
  GameObject* root = nullptr;
  playercontroller* body = nullptr;
  playerrotate* yaw = nullptr;
  weaponselector* weapons = nullptr;
  camerarotate* pitch = nullptr;
  CharacterController* capsule = nullptr;
  AudioSource* bodySource = nullptr;
  AudioSource* voice = nullptr;
  Transform* camera = nullptr;
  std::vector<GameObject*> slots;
};

/// Fields may be changed through `configure` before the player wakes.
template <class Configure>
PlayerRig buildPlayer(World& world, const Vec3& position, Configure&& configure) {
  PlayerRig rig;
  rig.root = world.createDetached("PlayerController");
  rig.root->setTag("Player");
  rig.root->setLayer(kPlayerLayer);
  rig.root->transform()->setPosition(position);
  rig.capsule = rig.root->addComponent<CharacterController>();
  rig.capsule->radius = 0.4f;
  rig.capsule->height = 2.0f;
  rig.capsule->center = Vec3(0.0f, 1.0f, 0.0f);
  rig.bodySource = rig.root->addComponent<AudioSource>();
  rig.bodySource->playOnAwake = false;
  rig.voice = rig.root->addComponent<AudioSource>();
  rig.voice->playOnAwake = false;

  GameObject* cam = world.createDetached("PitchCamera");
  cam->setTag("MainCamera");
  cam->transform()->setParent(rig.root->transform(), false);
  cam->transform()->setLocalPosition(Vec3(0.0f, 1.75f, 0.0f));
  cam->addComponent<Camera>();
  rig.pitch = cam->addComponent<camerarotate>();
  rig.camera = cam->transform();

  rig.weapons = rig.root->addComponent<weaponselector>();
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = world.createDetached("Slot" + std::to_string(i));
    slot->transform()->setParent(cam->transform(), false);
    rig.slots.push_back(slot);
    rig.weapons->Weapons.emplace_back(slot->transform());
    rig.weapons->weaponsMagSize.push_back(10 * (i + 1));
  }

  rig.body = rig.root->addComponent<playercontroller>();
  rig.body->mycamera = cam->transform();
  rig.body->recoilCamera = cam->transform();
  rig.body->myAudioSource = rig.bodySource;
  rig.body->myAudioSource2 = rig.voice;
  rig.body->mask = ~(1 << kPlayerLayer);
  rig.yaw = rig.root->addComponent<playerrotate>();
  configure(rig);
  world.attach(rig.root);
  return rig;
}

inline PlayerRig buildPlayer(World& world, const Vec3& position) {
  return buildPlayer(world, position, [](PlayerRig&) {});
}

/// A static box collider centred at `centre`.
inline GameObject* box(World& world, const std::string& name, const Vec3& centre, const Vec3& size,
                       const std::string& tag = "Untagged", bool trigger = false) {
  GameObject* go = world.createDetached(name);
  go->setTag(tag);
  go->transform()->setPosition(centre);
  auto* collider = go->addComponent<BoxCollider>();
  collider->size = size;
  collider->isTrigger = trigger;
  world.attach(go);
  return go;
}

/// A wide floor whose top face is at y = 0.
inline GameObject* floor(World& world) { return box(world, "Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(60.0f, 1.0f, 60.0f)); }

}  // namespace player::test
