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
#include "support/EngineFixture.h"

namespace rotwalk::test {

using engine::GameObject;
using engine::Vec3;
using Rotwalk::RotwalkZombieStateManager;
using Rotwalk::ZombieStates;

class ZombieRangeFixture : public engine::test::EngineFixture {
 protected:
  engine::EngineConfig config() const override {
    engine::EngineConfig c = EngineFixture::config();
    c.contentDir = GF_CONTENT_DIR;
    return c;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
    engine().scenes().loadFile("scenes/zombie_range.json");
  }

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
};

}  // namespace rotwalk::test
