/*
 * Builds a complete level run from code, with no shipped content, so a test can set exact table
 * values before the first frame. SetUp() writes a small content project into a private folder and
 * resets the shared counters. A test then calls select() to store the mode, map and level, and
 * buildLevel() to create the objects those keys will steer. Tables and references can still be
 * changed after buildLevel(), as long as no frame has been stepped. Results are read back through
 * the panels, the text labels, the stored keys and the event log in the same folder.
 */
#pragma once
// A level scene built in code: player, level controllers, HUD, services and a GameManager with
// its eight panels, plus readers for the store and the analytics log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/TeamDeathManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "services/AdsManager.h"
#include "support/WatchedAds.h"
#include "services/Analyticsmanager.h"
#include "support/EngineFixture.h"

namespace gameflow::test {

namespace fs = std::filesystem;
using engine::GameObject;

// One line of the analytics log, cut down to the two fields the tests compare. The defaulted
// equality lets a whole vector of events be checked against an expected list.
struct LoggedEvent {
  std::string kind;
  std::string name;
  bool operator==(const LoggedEvent&) const = default;
};
// GoogleTest finds this operator by argument-dependent lookup and prints a failed comparison as
// kind:name instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const LoggedEvent& e) { return os << e.kind << ":" << e.name; }

class LevelRunFixture : public engine::test::EngineFixture {
 protected:
  static constexpr int kCampaignLevels = 50;
  static constexpr int kSniperLevels = 10;

  void SetUp() override {
    // The process id and the test name together keep test processes running side by side out of
    // each other's folder.
    dataDir_ = fs::temp_directory_path() / ("gf_levelrun_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would bring its old event log into this
    // test, so it goes first.
    fs::remove_all(dataDir_);
    // The project must be on disk before the base SetUp() runs, because config() points the
    // engine's content folder at it.
    writeProject();
    EngineFixture::SetUp();
    engine().application().dataDir = dataDir_;
    // These two counters are static, so they would otherwise carry over from the test that ran
    // before in the same process.
    GameManager::_levelCountStored = 0;
    Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
  }
  void TearDown() override {
    // The engine goes down first and the folder after it, so files are not removed under a running
    // engine.
    EngineFixture::TearDown();
    fs::remove_all(dataDir_);
  }

  /// Content with five empty scenes, so that scene loads by build index have somewhere to go.
  engine::EngineConfig config() const override {
    engine::EngineConfig c = EngineFixture::config();
    c.contentDir = dataDir_ / "content";
    return c;
  }
  void writeProject() const {
    fs::create_directories(dataDir_ / "content" / "scenes");
    std::ofstream(dataDir_ / "content" / "project.json")
        << R"({"tags": ["Player"], "scenes": ["scenes/s0.json", "scenes/s1.json", "scenes/s2.json", "scenes/s3.json", "scenes/s4.json"]})";
    // The file number matches the position in the scene list above, so build index 3 opens
    // s3.json, whose single object is named Scene3.
    for (int i = 0; i < 5; ++i)
      std::ofstream(dataDir_ / "content" / "scenes" / ("s" + std::to_string(i) + ".json"))
          << R"({"objects": [{"name": "Scene)" << i << R"("}]})";
  }

  /// Campaign level n pays 100 n; sniper level n pays 1000 n.
  static int campaignReward(int level) { return 100 * level; }
  static int sniperReward(int level) { return 1000 * level; }

  // The level is stored under a key that depends on the mode, so the caller passes the key along
  // with the number. A sniper run needs LevelSniper, a NukeArea campaign needs Level.
  void select(const std::string& mode, const std::string& map, const GameKeys::IntKey& levelKey, int level) {
    GameKeys::set(GameKeys::Mode, mode);
    GameKeys::set(GameKeys::Map, map);
    GameKeys::set(levelKey, level);
  }

  /// Builds the scene; the GameManager comes last, so its level start runs with everything else in place.
  GameManager* buildLevel() {
    // The list holds plain pointers to the panels of one scene; clearing it keeps indices 0 to 7
    // right if a test builds a second level.
    panels.clear();
    GameObject* services = create("Services");
    services::test::useWatchedAds(*services->addComponent<AdsManager>());
    services->addComponent<Analyticsmanager>();

    player = create("PlayerController");
    // The tag is the one declared in the project file that writeProject() creates.
    player->setTag("Player");
    player->addComponent<playercontroller>();
    look = player->addComponent<playerrotate>();
    weapons = player->addComponent<weaponselector>();

    levels = create("LevelsController")->addComponent<LevelsController>();
    // Levels count from 1 but the tables from 0, so level n lands at index n - 1 in both lists.
    for (int n = 1; n <= kCampaignLevels; ++n) {
      levels->levelReward.push_back(campaignReward(n));
      Enemy& record = levels->levelData.emplace_back();
      record.playerSpwanPosition = spawnPoint(n);
      // Gives each level 4 to 10 soldiers: level 1 has 1 + 4 = 5, level 6 has 10, and level 7
      // drops back to 4. The entries are empty references until a test fills them.
      record.enemiesType.resize(static_cast<size_t>(n % 7 + 4));
    }
    sniper = create("LevelsControllerSniper")->addComponent<LevelsControllerSniper>();
    for (int n = 1; n <= kSniperLevels; ++n) {
      sniper->missionReward.push_back(sniperReward(n));
      Enemies& record = sniper->levelManager.emplace_back();
      // The offset of 100 gives the sniper points the numbers 101 to 110, clear of the campaign's
      // 1 to 50, so a player position tells which table it came from.
      record.playerSpwanPosition = spawnPoint(100 + n);
      // Level 1 carries 3 grenades and level 10 carries 12, so the number alone identifies the
      // record that was used.
      record.grenades = n + 2;
      record.enemiesType.resize(static_cast<size_t>(n));
    }
    zombies = create("LevelManager")->addComponent<LevelManager>();
    zombies->ZombiesFailKills = textObject("ZombiesFailKills");
    hud = create("InGameProperties")->addComponent<InGameProperties>();
    hud->levelRewardText = textObject("levelRewardText");
    hud->doubleRewardText = textObject("doubleRewardText");
    hud->autoShootOn.emplace_back(create("autoShootOn"));
    hud->autoShootOff.emplace_back(create("autoShootOff"));
    create("TeamDeathManager")->addComponent<TeamDeathManager>();

    // The object stays outside the world while its fields are filled in; attaching it at the end
    // is what lets the manager start, with its references already set.
    GameObject* go = createDetached("GameManager");
    gm = go->addComponent<GameManager>();
    for (int i = 0; i < 8; ++i) {
      panels.push_back(create("Panel" + std::to_string(i)));
      // Both lists take the same objects in the same order, so an index into the manager's
      // references is also an index into panels and the value shownPanel() returns.
      gm->reference.emplace_back(panels.back());
    }
    gm->nextState = create("Next");
    // As a child of the victory panel, this object is active in the hierarchy only while that
    // panel is.
    gm->nextState->transform()->setParent(panels[GameManager::VictoryPanel]->transform());
    gm->winEffect = create("WinEffect");
    gm->defeatEffect = create("DefeatEffect");
    // Both effects start hidden so that a test can tell when one has been switched on.
    gm->winEffect->setActive(false);
    gm->defeatEffect->setActive(false);
    gm->levelNumber = textObject("levelNumber");
    gm->totalKill = textObject("totalKill");
    gm->rankUp = textObject("rankUp");
    gm->ZombiesKills = textObject("ZombiesKills");
    gm->levelNumberG = create("levelNumberG");
    gm->totalKillG = create("totalKillG");
    for (int i = 0; i < 2; ++i) gm->rewardBtns.emplace_back(create("DoubleReward" + std::to_string(i)));
    gm->playerController = player->getComponent<playercontroller>();
    gm->gameProperties = hud;
    gm->rateUsPanelIndex = 3;
    world().attach(go);
    return gm;
  }

  /// The panel shown, or -1 when none or more than one is.
  int shownPanel() const {
    // Walks the whole list and gives up at the second active panel, so a result of 0 or more also
    // proves that the other panels are hidden. Only each panel's own flag is read, not its
    // parents'.
    int shown = -1;
    for (size_t i = 0; i < panels.size(); ++i) {
      if (!panels[i]->activeSelf()) continue;
      if (shown >= 0) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }

  /// Runs frames until `s` more seconds of game time have passed, or play stops.
  void gameSeconds(float s) {
    // The small tolerance in the loop below stops rounding in the summed frame times from costing
    // an extra frame. The time scale check is needed too: with game time stopped the target would
    // never be reached and the loop would not end.
    const float until = engine().clock().time() + s;
    while (engine().clock().time() + 1e-4f < until && engine().clock().timeScale() > 0.0f) engine().step();
  }

  /// The level events of the analytics log (other custom events, such as the weapon's, are left out).
  std::vector<LoggedEvent> events() const {
    // If the log does not exist yet, the stream fails to open, the loop body never runs and the
    // result is empty.
    std::vector<LoggedEvent> out;
    std::ifstream in(dataDir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      LoggedEvent e{j.at("kind").get<std::string>(), j.at("name").get<std::string>()};
      if (e.kind == "session_start") continue;
      // Kinds other than custom pass whatever their name; a custom event passes only if its name
      // begins with F. The rfind call with position 0 is a plain starts-with test.
      if (e.kind != "custom" || e.name.rfind("F", 0) == 0) out.push_back(e);
    }
    return out;
  }

  // Gives a label object for the fields that textOf() reads; without the Text component textOf()
  // would report its placeholder.
  GameObject* textObject(const std::string& name) {
    GameObject* go = create(name);
    go->addComponent<engine::Text>();
    return go;
  }
  // An unset field and an object without a label both give the placeholder, so a wrong reference
  // shows up as a failed comparison and not as a crash.
  static std::string textOf(const engine::Ref<GameObject>& field) {
    const auto* label = field ? field->getComponent<engine::Text>() : nullptr;
    return label ? label->text : "<no text>";
  }

  int cash() const { return GameKeys::get(GameKeys::Cash); }

  fs::path dataDir_;
  // These plain pointers are null until buildLevel() sets them, and they refer to the objects of
  // the latest build.
  GameObject* player = nullptr;
  playerrotate* look = nullptr;
  weaponselector* weapons = nullptr;
  LevelsController* levels = nullptr;
  LevelsControllerSniper* sniper = nullptr;
  LevelManager* zombies = nullptr;
  InGameProperties* hud = nullptr;
  GameManager* gm = nullptr;
  std::vector<GameObject*> panels;

 private:
  // Position and heading are both derived from n, so each can be checked by arithmetic. Point 12
  // stands at (12, 0, 24) facing 120 degrees; the heading wraps at 36, so sniper point 101 faces
  // 290 degrees.
  engine::Transform* spawnPoint(int n) {
    GameObject* p = create("Spawn" + std::to_string(n));
    p->transform()->setPosition({static_cast<float>(n), 0.0f, 2.0f * static_cast<float>(n)});
    p->transform()->setEulerAngles({0.0f, static_cast<float>(n % 36) * 10.0f, 0.0f});
    return p->transform();
  }
};

}  // namespace gameflow::test
