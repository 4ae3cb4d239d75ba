// The shipped soldiers' brain on open ground: ears, the squad's call-outs, falling back when
// hurt, and a sniper target that makes out an exposed perch and fires back.
#include <gtest/gtest.h>

#include <algorithm>

#include "Skirmark/BaseScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/NoiseBoard.h"
#include "Skirmark/SightConditions.h"
#include "Skirmark/SoldierDifficulty.h"
#include "Skirmark/SoldierSenses.h"
#include "Skirmark/SquadRadio.h"
#include "Skirmark/TargetScript.h"
#include "game_flow/AgentStopper.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "SoldierFixture.h"
#include "support/ContentFixture.h"

namespace skirmark::test {
namespace {

using engine::Vec3;

// What soldiers hear and tell each other belongs to the game that made it: a second engine in
// the same process (one test after another) starts with silent ears and a quiet radio.
TEST(SoldierNewsTest, NoisesAndCallOutsStayWithTheEngineThatMadeThem) {
  // The engines are built by hand because the static calls on NoiseBoard and SquadRadio take no
  // engine argument. They reach first's news before the inner block, second's inside it, and
  // first's again once second is destroyed at the closing brace.
  engine::EngineConfig config;
  engine::Engine first(config);
  Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Explosion, {0, 0, 0}, true);
  Skirmark::SquadRadio::post(Skirmark::SoldierContact{{0, 0, 0}, 0.0f, Skirmark::Sense::Hearing}, false, nullptr, 0.0f);
  ASSERT_EQ(Skirmark::NoiseBoard::recent().size(), 1u);
  {
    engine::Engine second(config);
    EXPECT_TRUE(Skirmark::NoiseBoard::recent().empty());
    EXPECT_TRUE(Skirmark::SquadRadio::onAir().empty());
  }
  EXPECT_EQ(Skirmark::NoiseBoard::recent().size(), 1u) << "the first game keeps its own";
}

class SoldierBrainTest : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The slab is 1 m thick and centred at -0.5, so its top lies at y = 0, the height at which
    // soldiers and players are placed.
    box("Ground", {0, -0.5f, 0}, {400, 1, 400});
  }

  // The object stays inactive until its position and collider size are set, so the collider wakes
  // with its final shape.
  void box(const char* name, const Vec3& at, const Vec3& size) {
    engine::GameObject* g = create(name);
    g->setActive(false);
    g->transform()->setPosition(at);
    g->addComponent<engine::BoxCollider>()->size = size;
    g->setActive(true);
  }

  engine::GameObject* player(const Vec3& at) { return makePlayer(create("PlayerController"), at); }

  /// A shipped soldier facing +z; `prepare` sees the clone before it wakes.
  engine::GameObject* soldier(const char* path, const Vec3& at, void (*prepare)(engine::GameObject&) = nullptr) {
    engine::GameObject* tmpl = engine().assets().templateRoot(path);
    engine::GameObject* s = engine::instantiate(tmpl, at, engine::Quat(1, 0, 0, 0));
    if (prepare) prepare(*s);
    s->setActive(true);
    return s;
  }

  static Skirmark::SoldierState state(engine::GameObject* s) { return s->getComponent<Skirmark::BaseScript>()->state(); }
  static const Skirmark::SoldierContact& contact(engine::GameObject* s) {
    return s->getComponent<Skirmark::SoldierSenses>()->contact();
  }
};

// Both soldiers face +z while the shot and the player are behind them, so only hearing can tell
// them. The shot is about 25 m from one soldier and 152 m from the other.
TEST_F(SoldierBrainTest, AShotWithinEarshotIsInvestigatedAFarOneIsNot) {
  player({0, 0, -200});  // far behind, out of sight
  engine::GameObject* near = soldier("templates/soldiers/soldier_A.json", {0, 0, 0});
  engine::GameObject* far = soldier("templates/soldiers/soldier_A.json", {150, 0, 0});
  engine::test::LogCapture log(engine());
  frames(2);
  Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Gunshot, {0, 1.5f, -25}, true);
  frames(2);
  EXPECT_EQ(contact(near).sense, Skirmark::Sense::Hearing);
  EXPECT_EQ(contact(near).position, Vec3(0, 1.5f, -25)) << "a near shot is placed exactly";
  EXPECT_EQ(state(near), Skirmark::SoldierState::Investigate);
  EXPECT_TRUE(log.contains("-> Investigate (heard the enemy)"));
  EXPECT_FALSE(contact(far).known()) << "a gunshot carries 60 m";
  // A soldier's own side's shots tell it nothing.
  Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Explosion, {150, 0, 10}, false);
  // The blast is only 10 m from this soldier, so distance cannot explain its silence. The false
  // passed as the last argument marks the noise as its own side's.
  frames(2);
  EXPECT_FALSE(contact(far).known());
}

// The two checks bracket the delay: the mate knows nothing 1.2 s after the hit and must know by
// 1.7 s.
TEST_F(SoldierBrainTest, SquadMatesLearnOfAHitOnlyAfterTheCallOutDelay) {
  player({0, 0, -200});
  engine::GameObject* hit = soldier("templates/soldiers/soldier_A.json", {0, 0, 0});
  engine::GameObject* mate = soldier("templates/soldiers/soldier_B.json", {20, 0, 0});
  frames(2);
  hit->getComponent<Skirmark::HealthScript>()->Damage(5.0f);
  // No frame runs between the damage and this check, so the hit soldier's contact has to be set
  // within the Damage call itself.
  EXPECT_EQ(contact(hit).sense, Skirmark::Sense::Hit);
  seconds(1.2f);
  EXPECT_FALSE(contact(mate).known()) << "nobody has shouted yet";
  seconds(0.5f);
  EXPECT_EQ(contact(mate).sense, Skirmark::Sense::CallOut);
  EXPECT_EQ(contact(mate).position, Vec3(0, 0, -200));
  EXPECT_EQ(state(mate), Skirmark::SoldierState::Investigate);
}

TEST_F(SoldierBrainTest, NewsHeardOnAFullRadioIsPassedOn) {
  player({0, 0, -200});
  engine::GameObject* mate = soldier("templates/soldiers/soldier_B.json", {20, 0, 0});
  frames(2);
  const float now = engine::Time::time();
  Skirmark::SquadRadio::post({{5, 0, 5}, now, Skirmark::Sense::ComradeDown}, false, nullptr, 0.0f);
  // The other side's chatter comes after it and fills the radio, so that passing the news on
  // makes the radio grow while it is being read.
  do {
    // Posting at least once puts an enemy call after the news. The loop then stops with size equal
    // to capacity, so the next post must reallocate the storage, and a reference or iterator held
    // across it would dangle.
    Skirmark::SquadRadio::post({{0, 0, 0}, now, Skirmark::Sense::Sight}, true, nullptr, 0.0f);
  } while (Skirmark::SquadRadio::onAir().size() < Skirmark::SquadRadio::onAir().capacity());
  frames(1);
  EXPECT_EQ(contact(mate).sense, Skirmark::Sense::ComradeDown);
  EXPECT_EQ(contact(mate).position, Vec3(5, 0, 5));
  const auto& calls = Skirmark::SquadRadio::onAir();
  // The mate's own contact keeps the sense ComradeDown, but what it passes on goes out as CallOut
  // with the mate as sender.
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const Skirmark::SquadRadio::CallOut& c) {
    return c.from == mate->getComponent<Skirmark::SoldierSenses>() && c.contact.sense == Skirmark::Sense::CallOut;
  })) << "the mate passes the news on";
}

TEST_F(SoldierBrainTest, ABadlyHurtSoldierFallsBackOnce) {
  player({0, 0, 15});
  engine::GameObject* s = soldier("templates/soldiers/soldier_A.json", {0, 0, 0});
  engine::test::LogCapture log(engine());
  auto* health = s->getComponent<Skirmark::HealthScript>();
  frames(2);
  // A light hit opens the fight, so the soldier is already engaged when the heavy one lands.
  health->Damage(1.0f);
  seconds(0.5f);
  ASSERT_EQ(state(s), Skirmark::SoldierState::Engage);
  // The amount is worked out from what is left, so it fits whatever health the template ships
  // with. With 80 health and 20 shields it is 80 points; if the shields absorb their 20, a quarter
  // of the health remains.
  health->Damage(health->health * 0.75f + health->shields);
  seconds(0.2f);
  EXPECT_TRUE(log.contains("-> Retreat (badly hurt)"));
  seconds(10.0f);
  EXPECT_NE(state(s), Skirmark::SoldierState::Retreat) << "it fights again from wherever it fell back to";
  // The soldier is hit again while still low on health, the situation in which a second retreat
  // would show up in the log.
  health->Damage(1.0f);
  seconds(1.0f);
  int retreats = 0;
  // Each matching line adds one. The search text leaves out the reason in brackets, so a retreat
  // for another cause would count as well.
  for (const auto& line : log.lines) retreats += line.second.find("-> Retreat") != std::string::npos;
  EXPECT_EQ(retreats, 1);
}

TEST_F(SoldierBrainTest, AtNightASoldierSeesLessFarAndTakesLongerToReact) {
  struct Case {
    float light, distance;
    bool seen;
  };
  // The middle case differs from the first only in light and from the last only in distance.
  // Together they put the sight limit at light 0.55 somewhere between 30 m and 50 m.
  for (const Case c : {Case{1.0f, 50.0f, true}, Case{0.55f, 50.0f, false}, Case{0.55f, 30.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "light " << c.light << " at " << c.distance << " m");
    engine::GameObject* level = create("Level");
    level->addComponent<Skirmark::SightConditions>()->light = c.light;
    engine::GameObject* p = player({0, 0, c.distance});
    engine::GameObject* s = soldier("templates/soldiers/soldier_A.json", {0, 0, 0});
    frames(3);
    auto* eyes = s->getComponent<Skirmark::TargetScript>();
    EXPECT_EQ(eyes->canSeeTarget(), c.seen);
    // Dividing by the light lengthens the whole reaction, base time and distance part alike: at
    // 0.55 it takes about 1.8 times as long as in full light.
    EXPECT_FLOAT_EQ(eyes->reactionAt(c.distance), (eyes->reactionTime + eyes->reactionPerMetre * c.distance) / c.light);
    // Level, player and soldier all go before the next case, which would otherwise start with two
    // of each. The two frames let the removal finish.
    for (engine::GameObject* o : {s, p, level}) engine::destroy(o);
    frames(2);
  }
}

TEST_F(SoldierBrainTest, ASniperTargetMakesOutAnExposedPerchAndFiresBackSoonerAfterAShot) {
  struct Case {
    bool shotFirst;
    float notBefore, by;
  };
  // The quiet case allows no shot in the first 4 s and demands one within 12 s. After a gunshot
  // from the perch there is no lower limit, and the answer must come within 4 s.
  for (const Case c : {Case{false, 4.0f, 12.0f}, Case{true, 0.0f, 4.0f}}) {
    SCOPED_TRACE(c.shotFirst ? "after a shot" : "quiet perch");
    engine::GameObject* perch = player({0, 6, 60});
    // The roof's top is at 5.5 + 0.5 = 6 m, exactly under the player's feet. It is added before
    // any frame runs, so the player has no time to fall.
    box("Roof", {0, 5.5f, 60}, {8, 1, 8});
    // The lambda captures nothing, which it must not if it is to convert to the plain function
    // pointer that soldier() takes. Difficulty and the extra component are in place before the
    // sniper wakes.
    engine::GameObject* s = soldier("templates/soldiers/sniper_A.json", {0, 0, 0}, [](engine::GameObject& t) {
      Skirmark::SoldierDifficulty::forLevel(5, 10).apply(t);
      t.addComponent<AgentStopper>();
    });
    auto* gun = s->getComponentInChildren<Skirmark::GunScript>();
    frames(2);
    if (c.shotFirst) Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Gunshot, perch->transform()->position(), true);
    seconds(c.notBefore);
    if (c.notBefore > 0.0f) {
      EXPECT_EQ(gun->shotsFired(), 0) << "a still figure on a roof takes a while to make out";
    }
    // Runs only the rest of the time, so the deadline counts from the start of the watch: 8 s more
    // in the quiet case, 4 s in the other.
    seconds(c.by - c.notBefore);
    EXPECT_TRUE(s->getComponent<Skirmark::TargetScript>()->aware());
    EXPECT_GT(gun->shotsFired(), 0);
    engine::destroy(s);
    engine::destroy(perch);
    frames(2);
  }
}

}  // namespace
}  // namespace skirmark::test
