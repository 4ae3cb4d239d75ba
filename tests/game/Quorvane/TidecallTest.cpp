/*
 * Checks the wave system from its smallest parts up: index pickers, start points, box shapes,
 * formations and event channels, then whole spawners and the manager that counts them. Spawners
 * are assembled by a configurator, given a frame to start, and then run on simulated time. In the
 * spawner fixture, channels carry the deployed amounts and the finish reports to recorders that
 * the tests read afterwards. Random parts are tested by properties that hold for any draw, not by
 * fixed results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Quorvane/Tidecall/Events/BoolEvent.h"
#include "Quorvane/Tidecall/Events/IntEvent.h"
#include "Quorvane/Tidecall/Formations/SquareGroupFormation.h"
#include "Quorvane/Tidecall/Spawners/PerWaveCustom.h"
#include "Quorvane/Tidecall/Spawners/PerWaveRandomPool.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/InOrderSpawner.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/RandomGuaranteedSpawner.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ReverseOrderSpawner.h"
#include "Quorvane/Tidecall/StartPoints/ListOfTransforms.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/InOrderStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomGuaranteedStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/ReverseOrderStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/Shapes/Box.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "Quorvane/Tidecall/WaveManager.h"
#include "platform/core/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace tidecall::test {
namespace {

using namespace Quorvane::Tidecall;
using engine::GameObject;

class TidecallTest : public engine::test::EngineFixture {};

// Adds a new picker on every call, so the sequence starts from the beginning even when the game
// object is reused. The list size has to be set before the first draw, since it is all the picker
// is told about the list.
template <class Picker>
std::vector<int> draws(GameObject* go, int size, int n) {
  auto* p = go->addComponent<Picker>();
  p->SetListSize(size);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(p->GetIndex());
  return out;
}

TEST_F(TidecallTest, PickersGiveTheirOrders) {
  GameObject* go = create();
  using namespace StartPoints::StartPointPickers;
  using namespace Spawners::SpawnerPickers;
  // Start point pickers wrap around while spawner pickers run out: with three entries the fourth
  // and fifth draws give 0, 1 for the one and -1, -1 for the other.
  EXPECT_EQ(draws<InOrderStartPoint>(go, 3, 5), (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(draws<ReverseOrderStartPoint>(go, 3, 5), (std::vector<int>{2, 1, 0, 2, 1}));
  EXPECT_EQ(draws<InOrderSpawner>(go, 3, 5), (std::vector<int>{0, 1, 2, -1, -1}));
  EXPECT_EQ(draws<ReverseOrderSpawner>(go, 3, 5), (std::vector<int>{2, 1, 0, -1, -1}));
}

TEST_F(TidecallTest, RandomGuaranteedPickersVisitEveryEntryOnceBeforeMinusOne) {
  GameObject* go = create();
  // Repeated because one run could pass by luck: four independent draws from four entries are all
  // different in 24 of 256 cases, about 9 percent.
  for (int round = 0; round < 20; ++round) {
    for (auto seq : {draws<StartPoints::StartPointPickers::RandomGuaranteedStartPoint>(go, 4, 6),
                     draws<Spawners::SpawnerPickers::RandomGuaranteedSpawner>(go, 4, 6)}) {
      std::vector<int> first(seq.begin(), seq.begin() + 4);
      // Sorting removes the random order, so equality with 0 to 3 means each index came exactly
      // once.
      std::sort(first.begin(), first.end());
      EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 3}));
      // This start point picker reports the end as well, unlike the in-order one, so whoever uses
      // it has to deal with -1.
      EXPECT_EQ(seq[4], -1);
      EXPECT_EQ(seq[5], -1);
    }
  }
}

TEST_F(TidecallTest, ExhaustedStartPointsStartTheirPermutationOver) {
  GameObject* go = create("Spawner");
  GameObject* a = create("A");
  a->transform()->setPosition({5, 0, 0});
  auto* list = go->addComponent<StartPoints::ListOfTransforms>();
  // Both entries are the same transform, so the random order cannot change the result. With two
  // entries, the third and fifth calls each find the permutation used up and must still return a
  // real point.
  list->startPoints = {a->transform(), a->transform()};
  go->addComponent<StartPoints::StartPointPickers::RandomGuaranteedStartPoint>();
  frames(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list->GetPoint(), engine::Vec3(5, 0, 0));
}

TEST_F(TidecallTest, BoxPointsStayOutsideTheInnerRegion) {
  StartPoints::Shapes::Box box;
  GameObject* centre = create();
  centre->transform()->setPosition({10, 2, -3});
  box.transform = centre->transform();
  // Both sizes are full widths around the centre: 10 allows offsets up to 5, and 4 forbids offsets
  // below 2. The limit holds on each axis separately, so an offset of (0, 0, 4) is refused
  // although it lies outside the inner square; points fall in the four corner blocks. A height of
  // 0 keeps every point level with the centre.
  box.size = {10, 0, 10};
  box.minDistanceFromCenter = {4, 0, 4};
  for (int i = 0; i < 200; ++i) {
    const engine::Vec3 p = box.randomPoint(false) - engine::Vec3(10, 2, -3);
    EXPECT_GE(std::abs(p.x), 2.0f - 1e-4f);
    EXPECT_LE(std::abs(p.x), 5.0f + 1e-4f);
    EXPECT_GE(std::abs(p.z), 2.0f - 1e-4f);
    EXPECT_LE(std::abs(p.z), 5.0f + 1e-4f);
    EXPECT_EQ(p.y, 0.0f);
  }
}

TEST_F(TidecallTest, SquareFormationIsACentredGridOfFootprints) {
  GameObject* enemy = create("Enemy");
  auto* box = enemy->addComponent<engine::BoxCollider>();
  box->size = {1, 2, 2};
  box->refresh();
  frames(1);
  Formations::SquareGroupFormation formation;
  // Spacing is the collider's footprint of 1 by 2 enlarged by 1.15; its height plays no part. Four
  // enemies form a 2 by 2 grid whose first corner is at (-0.575, -1.15) and whose last is the
  // mirror image of it.
  const float dx = 1.15f, dz = 2.3f;
  EXPECT_EQ(formation.MakeFormation(enemy, 0).size(), 0u);
  EXPECT_EQ(formation.MakeFormation(enemy, 1), (std::vector<engine::Vec3>{{0, 0, 0}}));
  const auto four = formation.MakeFormation(enemy, 4);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_NEAR(four[0].x, -dx / 2, 1e-4f);
  EXPECT_NEAR(four[0].z, -dz / 2, 1e-4f);
  EXPECT_NEAR(four[3].x, dx / 2, 1e-4f);
  EXPECT_NEAR(four[3].z, dz / 2, 1e-4f);
  // The grid is filled up to whole rows, so a caller can get more places than it asked for.
  EXPECT_EQ(formation.MakeFormation(enemy, 5).size(), 6u);  // 3 columns x 2 rows
}

// Listener that can change the channel's list from inside its own callback, removing itself,
// another recorder or both. The channel pointer must be set before either switch is used.
struct Recorder : Events::IGameEventListener<int> {
  Events::IntEvent* channel = nullptr;
  bool leaveWhenCalled = false;
  Recorder* alsoRemove = nullptr;
  int calls = 0;
  void OnEventRaised(int) override {
    ++calls;
    if (leaveWhenCalled) channel->UnregisterListener(this);
    if (alsoRemove) channel->UnregisterListener(alsoRemove);
  }
};

TEST_F(TidecallTest, ChannelReachesEveryListenerOnceWhileOneLeavesDuringTheRaise) {
  Events::IntEvent channel;
  Recorder a, b, c, d;
  for (Recorder* r : {&a, &b, &c, &d}) {
    r->channel = &channel;
    channel.RegisterListener(r);
  }
  channel.RegisterListener(&a);  // registering twice keeps one entry
  c.leaveWhenCalled = true;
  channel.Raise(1);
  // c leaves during this raise, and the others must still get exactly one call: none skipped
  // because the list shrank, and a not called twice for its second registration.
  EXPECT_EQ((std::vector<int>{a.calls, b.calls, c.calls, d.calls}), (std::vector<int>{1, 1, 1, 1}));
  channel.Raise(2);
  EXPECT_EQ((std::vector<int>{a.calls, b.calls, c.calls, d.calls}), (std::vector<int>{2, 2, 1, 2}));
  // A listener removed by another before its turn is not called any more.
  d.alsoRemove = &a;
  channel.Raise(3);
  // d was registered last and a first, so a can only miss this raise if d is called before it.
  // Changing the calling order would break this expectation.
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(b.calls, 3);
}

/// A spawner object as the configurator assembles it, with an inactive stand-in enemy.
class SpawnerFixture : public TidecallTest {
 protected:
  // Builds the inactive enemy template and the spawner, with the spawner's own transform as its
  // only start point. It also creates the channels that wire() hands out, so it must be called
  // first.
  GameObject* makeSpawner(SpawnerType kind) {
    enemy_ = create("Enemy");
    enemy_->addComponent<engine::BoxCollider>();
    enemy_->setActive(false);
    GameObject* go = create("Spawner");
    auto* config = go->addComponent<WaveConfigurator>();
    config->spawnerType = kind;
    config->needSpawnerPicker = kind == SpawnerType::PerWaveCustom;
    config->AssembleAll();
    auto* points = go->getComponent<StartPoints::ListOfTransforms>();
    points->startPoints = {go->transform()};
    finished_ = std::make_shared<Events::BoolEvent>();
    deployed_ = std::make_shared<Events::IntEvent>();
    finished_->RegisterListener(&finishes_);
    deployed_->RegisterListener(&deploys_);
    return go;
  }
  // Works for any spawner type that has these three fields. The rate is in groups per second, so 2
  // means a pause of half a second.
  template <class S>
  void wire(S* s, float rate) {
    s->spawnRate = rate;
    s->eventSpawnerFinished = {"finished", finished_};
    s->eventDeployedEnemies = {"deployed", deployed_};
  }
  /// Sizes of the groups created, in order (one group per pause).
  std::vector<int> groups() const {
    std::vector<int> out;
    for (auto& [t, n] : deploys_.at) out.push_back(n);
    return out;
  }

  // Adds up the amounts by frame, so enemies reported one by one in the same frame count as one
  // group, and the map keeps the groups in time order. Two groups created in one frame would
  // merge, and a raise of 0 would still leave an entry.
  struct Deploys : Events::IGameEventListener<int> {
    std::map<int64_t, int> at;
    void OnEventRaised(int n) override { at[engine::Time::frameCount()] += n; }
  };
  struct Finishes : Events::IGameEventListener<bool> {
    std::vector<bool> values;
    void OnEventRaised(bool v) override { values.push_back(v); }
  };
  GameObject* enemy_ = nullptr;
  std::shared_ptr<Events::BoolEvent> finished_;
  std::shared_ptr<Events::IntEvent> deployed_;
  Deploys deploys_;
  Finishes finishes_;
};

TEST_F(SpawnerFixture, PerWaveCustomSplitsAnEntryOverDeploymentsAndGroups) {
  // Each deployment gets the whole-number share and the last one also takes the rest: 10 over 3 is
  // 3, 3, 4, which in groups of 2 gives 2+1, 2+1, 2+2. For 2 over 3 the share is 0, so both
  // enemies come in the last deployment.
  struct Case {
    int amount, deployments, groupSize;
    std::vector<int> groups;  // every deployment's groups, in order
  } cases[] = {{10, 3, 2, {2, 1, 2, 1, 2, 2}},  // the last deployment's 0-group creates nobody
               {7, 1, 3, {3, 3, 1}},
               {2, 3, 1, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    GameObject* go = makeSpawner(SpawnerType::PerWaveCustom);
    auto* s = go->getComponent<Spawners::PerWaveCustom>();
    wire(s, 2.0f);
    // Lets the later deployments follow by themselves, since StartWave is called only once for the
    // wave.
    s->autoDeploy = true;
    s->enemyWaves = {{"", {{"", enemy_, c.amount, c.groupSize}}, c.deployments}};
    // The recorders belong to the fixture and would otherwise carry the previous case's results
    // over.
    deploys_.at.clear();
    finishes_.values.clear();
    frames(1);
    s->StartWave();
    seconds(20);
    EXPECT_EQ(groups(), c.groups);
    // Exactly one false and then one true are reported for a whole wave, however many deployments
    // it has.
    EXPECT_EQ(finishes_.values, (std::vector<bool>{false, true}));
    EXPECT_TRUE(s->IsWaveCompleted(0));
    // One past the only wave, which is why the next StartWave merely logs a message.
    EXPECT_EQ(s->currentWave, 1);
    engine::test::LogCapture log(engine());
    s->StartWave();
    EXPECT_TRUE(log.contains("Final wave already reached. No more waves left!"));
    engine::destroy(go);
    frames(1);
  }
}

TEST_F(SpawnerFixture, PerWaveRandomPoolSplitsThePoolAndPausesBetweenGroups) {
  GameObject* go = makeSpawner(SpawnerType::PerWaveRandomPool);
  auto* s = go->getComponent<Spawners::PerWaveRandomPool>();
  wire(s, 2.0f);  // a group every half second
  s->enemyWaves = {{"", {{"", enemy_, 1}}, 5, 2}};
  frames(1);
  s->StartWave();
  const float started = engine::Time::time();
  seconds(0.9f);
  // Groups are due at 0 s and 0.5 s, and a third could not come before 1 s, so 0.9 s separates a
  // kept pause from a missing one.
  EXPECT_EQ(deploys_.at.size(), 2u);  // at once and after one pause
  seconds(20);
  int total = 0;
  for (int n : groups()) total += n;
  EXPECT_EQ(total, 5);
  EXPECT_GT(engine::Time::time(), started);
  EXPECT_TRUE(s->IsSpawnerDone());
}

TEST_F(TidecallTest, ManagerCountsFinishedSpawnersOnlyAfterStartingThem) {
  std::vector<Spawners::PerWaveRandomPool*> spawners;
  for (int i = 0; i < 2; ++i) {
    GameObject* go = create("Spawner");
    auto* config = go->addComponent<WaveConfigurator>();
    config->spawnerType = SpawnerType::PerWaveRandomPool;
    config->needSpawnerPicker = false;
    config->AssembleAll();
    spawners.push_back(go->getComponent<Spawners::PerWaveRandomPool>());
  }
  auto* manager = create("Manager")->addComponent<WaveManager>();
  frames(1);
  // The test never hands the spawners over: the manager has gathered them by itself during the
  // first frame.
  ASSERT_EQ(manager->waveConfigurators.size(), 2u);
  // A report that arrives before any wave was started must not be counted.
  manager->SpawnerFinished(true);
  EXPECT_FALSE(manager->SpawnersFinished());
  EXPECT_EQ(manager->AmountSpawnersFinished(), 0);
  manager->StartAllConfigWaves(-1);
  // The flags are set by hand to imitate one spawner that is done and one that is still busy.
  // After each report the count equals the number of spawners not in progress, first 1 and then 2,
  // and only the full count finishes the manager.
  spawners[0]->waveInProgress = false;
  spawners[1]->waveInProgress = true;
  manager->SpawnerFinished(true);
  EXPECT_EQ(manager->AmountSpawnersFinished(), 1);
  EXPECT_FALSE(manager->SpawnersFinished());
  spawners[1]->waveInProgress = false;
  manager->SpawnerFinished(true);
  EXPECT_EQ(manager->AmountSpawnersFinished(), 2);
  EXPECT_TRUE(manager->SpawnersFinished());
}

}  // namespace
}  // namespace tidecall::test
