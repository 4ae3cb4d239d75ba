#pragma once
// Soldiers built in code: a root with health and (optionally) the AI, a hips limb and a head
// limb with bodies, colliders and hit boxes, in a headless engine with physics.
#include <gtest/gtest.h>

#include <string>

#include "Skirmark/BaseScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "Skirmark/TargetScript.h"
#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace skirmark::test {

using engine::GameObject;
using engine::Vec3;

inline constexpr int kRagdollLayer = 14;

/// Makes `p` (inactive) the player: tagged, at `at`, with a capsule whose centre is 1 m up.
inline GameObject* makePlayer(GameObject* p, const Vec3& at) {
  p->setTag("Player");
  p->setActive(false);
  p->transform()->setPosition(at);
  p->addComponent<engine::CharacterController>()->center = {0, 1, 0};
  p->setActive(true);
  return p;
}

struct SoldierParts {
  GameObject* root = nullptr;
  GameObject* hips = nullptr;  ///< the spine limb, a body part that is not the head
  GameObject* head = nullptr;
  Skirmark::HealthScript* health = nullptr;
  Skirmark::HitBox* hipsBox = nullptr;
  Skirmark::HitBox* headBox = nullptr;
};

class SoldierFixture : public engine::test::EngineFixture {
 protected:
  /// Fields are set while the soldier is off, as a clone of a template is.
  SoldierParts soldier(const std::string& name, const Vec3& at, float health = 100.0f, float shields = 25.0f,
                       bool blocking = false) {
    SoldierParts s;
    s.root = create(name);
    s.root->setActive(false);
    s.root->transform()->setPosition(at);
    // The limbs hang side by side under the hips bone, so a message sent up from one limb
    // meets no other hit box on its way to the root.
    GameObject* bones = create("mixamorig:Hips");
    bones->transform()->setParent(s.root->transform(), false);
    bones->transform()->setLocalPosition({0, 1.0f, 0});
    s.hips = limb("mixamorig:Spine", bones, {0, 0.2f, 0});
    s.head = limb("mixamorig:Head", bones, {0, 0.7f, 0});
    s.health = s.root->addComponent<Skirmark::HealthScript>();
    s.health->health = health;
    s.health->shields = shields;
    s.health->shieldsBlockDamage = blocking;
    s.hipsBox = s.hips->getComponent<Skirmark::HitBox>();
    s.headBox = s.head->getComponent<Skirmark::HitBox>();
    return s;
  }

  GameObject* limb(const std::string& name, GameObject* parent, const Vec3& local) {
    GameObject* g = create(name);
    g->transform()->setParent(parent->transform(), false);
    g->transform()->setLocalPosition(local);
    g->setLayer(kRagdollLayer);
    g->addComponent<engine::Rigidbody>();
    g->addComponent<engine::SphereCollider>()->radius = 0.25f;
    g->addComponent<Skirmark::HitBox>();
    return g;
  }

  GameObject* wall(const std::string& name, const Vec3& at, const Vec3& size) {
    GameObject* g = create(name);
    g->setActive(false);
    g->transform()->setPosition(at);
    g->addComponent<engine::BoxCollider>()->size = size;
    g->setActive(true);
    return g;
  }

  InGameProperties* hud() {
    if (!hud_) hud_ = create("InGameProperties")->addComponent<InGameProperties>();
    return hud_;
  }

  InGameProperties* hud_ = nullptr;
};

}  // namespace skirmark::test
