/*
 * Exercises the building blocks of the wave system on small hand-made game objects: swapping parts
 * through the configurator, filtering end points by enemy template, timed spawning with weighted
 * choice, listener registration and destruction on contact. Where a part works over time, the test
 * fills in its fields first and then advances the engine by frames or seconds before checking.
 * Spawned and destroyed enemies are observed through event channels that the component and the
 * test share. Listeners living on a test's stack are taken off their channel before they go out of
 * scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Quorvane/Tidecall/Demo/DestroyWhenCollisionWithLayer.h"
#include "Quorvane/Tidecall/EndPoints/EndPoint.h"
#include "Quorvane/Tidecall/Events/BoolEventListener.h"
#include "Quorvane/Tidecall/Spawners/PerWaveCustom.h"
#include "Quorvane/Tidecall/Spawners/TimedSpawner.h"
#include "Quorvane/Tidecall/StartPoints/ListOfBoxes.h"
#include "Quorvane/Tidecall/StartPoints/ListOfTransforms.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/InOrderStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomStartPoint.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "platform/core/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace tidecall::test {
namespace {

using namespace Quorvane::Tidecall;
using engine::GameObject;

class TidecallPartsTest : public engine::test::EngineFixture {};

TEST_F(TidecallPartsTest, ConfiguratorReplacesOnlyWhatChangedKind) {
  GameObject* go = create("Spawner");
  auto* config = go->addComponent<WaveConfigurator>();
  config->AssembleAll();
  // Kept to compare addresses later: a start point whose kind did not change has to be the very
  // same component, not an equal new one.
  auto* points = go->getComponent<StartPoints::ListOfTransforms>();
  ASSERT_NE(points, nullptr);
  EXPECT_NE(go->getComponent<StartPoints::StartPointPickers::InOrderStartPoint>(), nullptr);
  EXPECT_NE(go->getComponent<Spawners::PerWaveCustom>(), nullptr);
  EXPECT_EQ(go->getComponent<EndPoints::EndPoint>(), nullptr) << "end points are off by default";

  // A new picker kind keeps the start point; a new start point kind replaces both.
  config->startPointPickerType = StartPointPickerType::Random;
  config->AddStartPointComponents();
  EXPECT_EQ(go->getComponent<StartPoints::ListOfTransforms>(), points);
  // No frame has run since the swap, so a replaced component must stop being found as soon as the
  // Add call returns.
  EXPECT_EQ(go->getComponent<StartPoints::StartPointPickers::InOrderStartPoint>(), nullptr);
  EXPECT_NE(go->getComponent<StartPoints::StartPointPickers::RandomStartPoint>(), nullptr);
  config->startPointType = StartPointType::Box;
  config->AddStartPointComponents();
  EXPECT_EQ(go->getComponent<StartPoints::ListOfTransforms>(), nullptr);
  EXPECT_EQ(config->currentStartPoint.get(), go->getComponent<StartPoints::ListOfBoxes>());

  config->spawnerType = SpawnerType::TimedSpawner;
  config->needSpawnerPicker = false;
  config->AddSpawnerComponents();
  config->endPointsType = EndPointsType::Enabled;
  config->AddEndPointComponents();
  config->UpdateScriptReferences();
  EXPECT_EQ(config->SpawnerScript(), go->getComponent<Spawners::TimedSpawner>());
  // With needSpawnerPicker off, the reference must read as empty after UpdateScriptReferences.
  EXPECT_EQ(config->currentSpawnerPicker.get(), nullptr);
  EXPECT_NE(go->getComponent<EndPoints::EndPoint>(), nullptr);

  config->RemoveAllComponents();
  // The count is taken a frame later, so removals that complete with the frame are included.
  frames(1);
  EXPECT_EQ(go->components().size(), 1u) << "only the configurator is left";
}

TEST_F(TidecallPartsTest, EndPointsAreOfferedPerTemplate) {
  GameObject* a = create("A");
  GameObject* b = create("B");
  GameObject* never = create("Never");
  GameObject* open = create("Open");
  GameObject* onlyA = create("OnlyA");
  auto* end = create("Spawner")->addComponent<EndPoints::EndPoint>();
  // An empty template list opens an end point to every template that is not excluded, while a
  // filled list limits it to those named. So a is offered both points and b only the first.
  end->endPoints = {{"End point 1", open->transform(), {}}, {"End point 2", onlyA->transform(), {a}}};
  end->noEndPointEnemies = {never};
  // Offers are worked out per template here, before GetEndPoints is asked. An excluded template
  // gives a false result even though it was registered, the same as one that was never registered.
  for (GameObject* t : {a, b, never}) end->SetValidEndPointsPerEnemy(t);
  ASSERT_TRUE(end->GetEndPoints(a));
  EXPECT_EQ(end->GetEndPoints(a)->size(), 2u);
  ASSERT_TRUE(end->GetEndPoints(b));
  ASSERT_EQ(end->GetEndPoints(b)->size(), 1u);
  EXPECT_EQ((*end->GetEndPoints(b))[0].get(), open->transform());
  EXPECT_FALSE(end->GetEndPoints(never));
  EXPECT_FALSE(end->GetEndPoints(create("Unregistered")));
}

TEST_F(TidecallPartsTest, TimedSpawnerRunsForItsTimeOrUntilStopped) {
  GameObject* enemy = create("Enemy");
  enemy->setActive(false);
  // With a limit of 2 s the spawner spawns and ends. A maxTime of 0 means no limit, so it is still
  // running when checked. With weights that are all zero nothing is ever chosen, yet the time
  // still runs out and the spawner finishes.
  struct Case {
    float maxTime;
    std::vector<int> weights;
    bool spawns;
    bool finishes;
  } cases[] = {{2.0f, {1}, true, true}, {0.0f, {1}, true, false}, {2.0f, {0, 0}, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxTime);
    GameObject* go = create("Spawner");
    auto* config = go->addComponent<WaveConfigurator>();
    config->spawnerType = SpawnerType::TimedSpawner;
    config->needSpawnerPicker = false;
    config->AssembleAll();
    go->getComponent<StartPoints::ListOfTransforms>()->startPoints = {go->transform()};
    auto* s = go->getComponent<Spawners::TimedSpawner>();
    s->maxTime = c.maxTime;
    s->spawnRate = 4.0f;
    for (int w : c.weights) s->enemyList.push_back({"", enemy, 1, w});
    auto finished = std::make_shared<Events::BoolEvent>();
    auto deployed = std::make_shared<Events::IntEvent>();
    s->eventSpawnerFinished = {"finished", finished};
    s->eventDeployedEnemies = {"deployed", deployed};
    struct Count : Events::IGameEventListener<int> {
      int n = 0;
      void OnEventRaised(int v) override { n += v; }
    } count;
    deployed->RegisterListener(&count);
    // Gives the freshly assembled components a frame to start before the wave does.
    frames(1);
    s->StartWave();
    // Three seconds outlast the 2 s limit, so a limited spawner must be done by now and an
    // unlimited one must not.
    seconds(3.0f);
    EXPECT_EQ(count.n > 0, c.spawns);
    EXPECT_EQ(s->IsSpawnerDone(), c.finishes);
    if (c.spawns && c.finishes) {
      // One group of one at the start and one after each 0.25 s pause make 1 + 8 = 9; the
      // tolerance of 2 absorbs the rounding of pauses to whole frames.
      EXPECT_NEAR(count.n, 9, 2) << "4 groups a second for 2 s";
    }
    // The listener belongs to this pass of the loop, so it leaves the channel while both still
    // exist.
    deployed->UnregisterListener(&count);
    engine::destroy(go);
    frames(1);
  }
}

TEST_F(TidecallPartsTest, WeightedChoiceNeverPicksAZeroWeight) {
  auto* s = create("Spawner")->addComponent<Spawners::TimedSpawner>();
  // Only indexes are drawn, so the entries need no enemy object.
  s->enemyList = {{"", nullptr, 1, 0}, {"", nullptr, 1, 0}, {"", nullptr, 1, 5}};
  for (int i = 0; i < 200; ++i) {
    const int pick = s->GetEnemyIndex();
    // A draw may come back as -1 for no choice; what must not appear is index 0 or 1, whose weight
    // is zero. When the weights add up to nothing, -1 is the only possible answer.
    EXPECT_TRUE(pick == 2 || pick == -1);
  }
  s->enemyList = {{"", nullptr, 1, 0}};
  EXPECT_EQ(s->GetEnemyIndex(), -1);
}

TEST_F(TidecallPartsTest, ListenerIsRegisteredExactlyWhileEnabled) {
  auto channel = std::make_shared<Events::BoolEvent>();
  GameObject* go = create("Listener");
  // Inactive while it is set up, because the listener registers when it becomes enabled and needs
  // its channel by then.
  go->setActive(false);
  auto* listener = go->addComponent<Events::BoolEventListener>();
  listener->gameEvent = {"finished", channel};
  std::vector<bool> got;
  listener->response.addListener([&](const engine::Value& v) { got.push_back(std::get<bool>(v)); });
  go->setActive(true);
  channel->Raise(true);
  listener->setEnabled(false);
  channel->Raise(false);
  listener->setEnabled(true);
  channel->Raise(false);
  // The false raised while the listener was disabled is lost, so two of the three raises arrive. A
  // leftover double registration would show as a repeated value here and as a second entry below.
  EXPECT_EQ(got, (std::vector<bool>{true, false}));
  EXPECT_EQ(channel->eventListeners.size(), 1u);
}

TEST_F(TidecallPartsTest, DestroyedOnlyByTheListedLayersAndCountedDownOnce) {
  auto alive = std::make_shared<Events::IntEvent>();
  struct Sum : Events::IGameEventListener<int> {
    int n = 0;
    void OnEventRaised(int v) override { n += v; }
  } sum;
  alive->RegisterListener(&sum);
  GameObject* goal = create("Goal");
  goal->setLayer(6);
  auto* zone = goal->addComponent<engine::BoxCollider>();
  zone->isTrigger = true;
  zone->size = {4, 4, 4};
  zone->refresh();
  auto makeUnit = [&](std::vector<int> layers) {
    GameObject* unit = create("Unit");
    // Starts well outside the zone, which reaches 2 units from the origin, so that the overlap
    // begins only when the test moves the unit.
    unit->transform()->setPosition({20, 0, 0});
    // Kinematic, so gravity does not carry the unit away while frames pass.
    unit->addComponent<engine::Rigidbody>()->setKinematic(true);
    unit->addComponent<engine::BoxCollider>();
    auto* d = unit->addComponent<Demo::DestroyWhenCollisionWithLayer>();
    d->layersToCollideWith = std::move(layers);
    d->eventAliveEnemies = {"alive", alive};
    return unit;
  };
  GameObject* deaf = makeUnit({});
  GameObject* listening = makeUnit({6});
  frames(2);
  deaf->transform()->setPosition({0, 0, 0});
  listening->transform()->setPosition({0, 0, 0});
  frames(5);
  // Both units share this name, so finding one only shows that somebody survived; the list below
  // tells which.
  EXPECT_NE(engine::find("Unit"), nullptr);
  std::vector<GameObject*> left;
  for (auto* d : engine::findObjectsOfType<Demo::DestroyWhenCollisionWithLayer>()) left.push_back(d->gameObject());
  EXPECT_EQ(left, (std::vector<GameObject*>{deaf})) << "an empty layer list never destroys";
  // One destroyed unit reports -1 a single time, although the overlap could last several of the
  // five frames; the survivor reports nothing.
  EXPECT_EQ(sum.n, -1);
  alive->UnregisterListener(&sum);
}

}  // namespace
}  // namespace tidecall::test
