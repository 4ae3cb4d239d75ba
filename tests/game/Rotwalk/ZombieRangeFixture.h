#pragma once
// The zombie test range as shipped: the scene, its player and its three zombies, in a headless
// engine reading the game's content.
#include <gtest/gtest.h>

#include <string>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/playercontroller.h"
#include "support/ContentFixture.h"

namespace rotwalk::test {

using engine::GameObject;
using engine::Vec3;
using Rotwalk::RotwalkZombieStateManager;
using Rotwalk::ZombieStates;

class ZombieRangeFixture : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
    engine().scenes().loadFile("scenes/zombie_range.json");
    // The allied gunner shoots every zombie that comes near; only its own test wants it.
    gunner_ = engine::find("AllyGunner");
    gunner_->setActive(false);
  }

  GameObject* gunner() { return gunner_.get(); }
  engine::Ref<GameObject> gunner_;

  RotwalkZombieStateManager* zombie(const std::string& name) {
    GameObject* o = engine::find(name);
    return o ? o->getComponent<RotwalkZombieStateManager>() : nullptr;
  }
  GameObject* player() { return engine::find("PlayerController"); }
  playercontroller* playerController() { return player()->getComponent<playercontroller>(); }

  /// Puts a zombie at `at` facing `yaw` degrees (0 = +z), on the navmesh.
  void place(RotwalkZombieStateManager* z, const Vec3& at, float yaw) {
    z->transform()->setRotation(engine::math::euler(0, yaw, 0));
    if (engine::NavMeshAgent* nav = z->agent()) nav->warp(at);
    z->transform()->setPosition(at);
  }
  void placePlayer(const Vec3& at) { player()->transform()->setPosition(at); }
  /// The player out of every zombie's sight, in the far corner of the yard.
  void sendPlayerAway() { placePlayer({27, 0, 27}); }
  /// A fresh zombie of a shipped type at `at`, activated after `prepare` ran on it inactive.
  template <class F>
  RotwalkZombieStateManager* spawn(const std::string& kind, const Vec3& at, float yaw, F&& prepare) {
    GameObject* tmpl = engine().assets().templateRoot("templates/zombies/" + kind + ".json");
    GameObject* z = engine::instantiate(tmpl, at, engine::math::euler(0, yaw, 0));
    prepare(z);
    z->setActive(true);
    return z->getComponent<RotwalkZombieStateManager>();
  }
};

}  // namespace rotwalk::test
