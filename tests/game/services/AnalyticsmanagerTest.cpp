/*
 * Sends events through Analyticsmanager, or straight into AnalyticsEventLog, and checks the JSON
 * lines that reach events.jsonl on disk. The fixture points the engine's data folder at a
 * temporary one, and lines() reads the file afresh on each call, so a test sees what has been
 * written so far. Other tests cover the single-instance rule, the on/off switch, rotation by size
 * and the source of the timestamps.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "services/AdsManager.h"
#include "platform/store/Prefs.h"
#include "services/AnalyticsEventLog.h"
#include "services/Analyticsmanager.h"
#include "platform/core/WallClock.h"
#include "support/EngineFixture.h"

namespace services::test {
namespace {

namespace fs = std::filesystem;

class AnalyticsmanagerTest : public engine::test::EngineFixture {
 protected:
  // The process id in the folder name keeps test processes running at the same time apart, and
  // remove_all clears what an earlier process with the same id may have left. dataDir is set after
  // the base SetUp, which brings up the engine, and before any sender is created, because a sender
  // writes its session record on creation.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_analytics_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    EngineFixture::SetUp();
    engine().application().dataDir = dir_;
  }
  void TearDown() override {
    // The engine goes down first, so the folder is deleted only once nothing in it is in use.
    EngineFixture::TearDown();
    fs::remove_all(dir_);
  }
  // A missing file gives an empty list, which the tests for unwritten events rely on. A line that
  // is not valid JSON makes parse() throw and fails the test.
  std::vector<nlohmann::json> lines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["kind"] != "session_start") out.push_back(j);  // the sender's own record of the run
    }
    return out;
  }
  fs::path dir_;
};

TEST_F(AnalyticsmanagerTest, EachEventIsOneFlushedJsonLine) {
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  sender->LevelStartEvent("ZML", 12);
  ASSERT_EQ(lines().size(), 1u);  // on disk before the next event
  sender->LevelCompleteEvent("CNML", 3);
  sender->LevelFailedEvent("SML", 4);

  const auto all = lines();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]["kind"], "level_start");
  EXPECT_EQ(all[0]["name"], "ZML12");
  EXPECT_EQ(all[1]["kind"], "level_complete");
  EXPECT_EQ(all[1]["name"], "CNML3");
  EXPECT_EQ(all[2]["kind"], "custom");
  // A failed level is stored as a custom event, told apart by an F before the mode: "SML" and 4
  // give "FSML4".
  EXPECT_EQ(all[2]["name"], "FSML4");
  // The offset must be numeric, such as +00:00; a time ending in Z would not match.
  const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  for (const auto& line : all) EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), iso)) << line;
}

TEST_F(AnalyticsmanagerTest, DebugLinesGoToTheLogWhenAskedFor) {
  engine::test::LogCapture log(engine());
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  sender->showDebugs = true;
  sender->LevelFailedEvent("SML", 4);
  EXPECT_TRUE(log.contains("<color=green> Analytic Failed </color>SML4"));
}

TEST_F(AnalyticsmanagerTest, AnUnwritableLogCostsTheEventsAndOneLine) {
  fs::create_directories(dir_.parent_path());
  // A plain file now stands at the data folder's path, so events.jsonl cannot be created beneath
  // it.
  std::ofstream(dir_) << "a file where the folder should be";
  // The capture starts before the sender is created, so a warning about the lost session record
  // would be counted too.
  engine::test::LogCapture log(engine());
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();  // its session record is lost too
  // With the session record, 21 writes fail, yet a single warning is expected for all of them.
  for (int level = 1; level <= 20; ++level) sender->LevelStartEvent("SML", level);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
  fs::remove(dir_);
}

TEST_F(AnalyticsmanagerTest, ServicesLiveForTheRunAndDuplicatesRemoveThemselves) {
  engine::GameObject* first = create("Services");
  first->addComponent<AdsManager>();
  first->addComponent<Analyticsmanager>();
  engine::GameObject* second = create("Services");
  second->addComponent<AdsManager>();
  second->addComponent<Analyticsmanager>();
  // The duplicates are given one frame to go before the survivors are checked.
  frames(1);
  EXPECT_EQ(AdsManager::Instance->gameObject(), first);
  EXPECT_EQ(Analyticsmanager::instance->gameObject(), first);
  EXPECT_EQ(world().findObjectsOfType<AdsManager>().size(), 1u);
  // Clearing the scene must leave both services alive, since they last for the whole run.
  world().clearScene();
  EXPECT_TRUE(AdsManager::Instance);
  EXPECT_TRUE(Analyticsmanager::instance);
}

TEST_F(AnalyticsmanagerTest, EveryCustomEventHasItsName) {
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  sender->CustomEvent("MultiPlayerStart");
  sender->GunsTrackingMenu(0);
  sender->GunsTrackingGame(3);
  sender->ExitUtm(2);
  sender->SettingUtm(5);
  sender->UtmTracking("PauseBanner");
  sender->ModeNameEvent("Zombie_Mode");
  std::vector<std::string> names;
  for (const auto& line : lines()) names.push_back(line["name"]);
  // Numbered events join a prefix and the number, so GunsTrackingGame(3) gives "GW3"; the calls
  // that take a string pass it through unchanged. The order also shows that events are appended as
  // sent.
  EXPECT_EQ(names, (std::vector<std::string>{"MultiPlayerStart", "MW0", "GW3", "Exit2", "Setting5", "PauseBanner",
                                              "Zombie_Mode"}));
}

TEST_F(AnalyticsmanagerTest, TheMenuModeEventFollowsTheStoredModeAndMap) {
  create("Analytics")->addComponent<Analyticsmanager>();
  // In the campaign rows the map decides: two maps send their own name and CityArea sends nothing.
  // The other rows all use CityArea, so there the mode alone makes the difference, and Training
  // sends nothing.
  const struct {
    const char* mode;
    const char* map;
    const char* event;  // empty: none
  } cases[] = {{"Campaign", "NukeArea", "NukeArea"}, {"Campaign", "OctaneGhost", "OctaneGhost"},
               {"Campaign", "CityArea", ""},        {"Zombie", "CityArea", "Zombie_Mode"},
               {"Sniper", "CityArea", "Sniper_Mode"}, {"MultiPlayer", "CityArea", "MultiPlayer"},
               {"Training", "CityArea", ""}};
  for (const auto& c : cases) {
    // Removing the folder drops the previous row's event, so each row expects one line or none.
    // The log has to create the folder again by itself.
    fs::remove_all(dir_);
    engine::Prefs::setString("Mode", c.mode);
    engine::Prefs::setString("Map", c.map);
    Analyticsmanager::SendModeEvent();
    const auto all = lines();
    // Tests the first character, which is the terminating zero for an empty string.
    if (*c.event) {
      ASSERT_EQ(all.size(), 1u) << c.mode << " " << c.map;
      EXPECT_EQ(all[0]["name"], c.event);
    } else {
      EXPECT_TRUE(all.empty()) << c.mode << " " << c.map;
    }
  }
}

TEST_F(AnalyticsmanagerTest, SwitchedOffInTheSettingsNothingIsWritten) {
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  EXPECT_TRUE(Analyticsmanager::switchedOn());
  Analyticsmanager::setSwitchedOn(false);
  sender->LevelStartEvent("SML", 1);
  EXPECT_TRUE(lines().empty());
  Analyticsmanager::setSwitchedOn(true);
  sender->LevelStartEvent("SML", 1);
  // One line, not two: the event sent while switched off was dropped, not held back for later.
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(AnalyticsmanagerTest, TheLogIsRotatedAtItsSizeKeepingTheNewestFiles) {
  // Small limits, 1024 bytes and two rotated files, so that 200 events rotate the log several
  // times and push the oldest out.
  const AnalyticsEventLog::Limits limits{1024, 2};
  for (int i = 0; i < 200; ++i) AnalyticsEventLog::append(dir_, "custom", "E" + std::to_string(i), limits);
  // The extra 200 bytes allow for one line that carries the file past its limit.
  EXPECT_LE(fs::file_size(dir_ / "events.jsonl"), 1024u + 200u);
  EXPECT_TRUE(fs::exists(AnalyticsEventLog::rotated(dir_, 1)));
  EXPECT_TRUE(fs::exists(AnalyticsEventLog::rotated(dir_, 2)));
  EXPECT_FALSE(fs::exists(AnalyticsEventLog::rotated(dir_, 3)));
  // The newest event is in the live file, the file before it holds the ones just older.
  EXPECT_EQ(lines().back()["name"], "E199");
  std::ifstream older(AnalyticsEventLog::rotated(dir_, 1));
  std::string last, line;
  while (std::getline(older, line)) last = line;
  // Dropping the E leaves the event's number. The last number in the first rotated file plus one
  // must equal the first in the live file, so no event is lost or written twice at the rotation.
  const int lastOlder = std::stoi(nlohmann::json::parse(last)["name"].get<std::string>().substr(1));
  EXPECT_EQ(lastOlder + 1, std::stoi(lines().front()["name"].get<std::string>().substr(1)));
}

TEST_F(AnalyticsmanagerTest, EventTimesComeFromTheGamesWallClock) {
  const engine::WallTime pinned{1'700'000'000, 3600};
  // Pinned before the sender exists, so all its events are stamped with this one moment.
  engine().module<engine::WallClock>().set(pinned);
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  sender->LevelStartEvent("ZML", 1);
  for (const auto& line : lines()) EXPECT_EQ(line["time"], engine::formatIso8601(pinned)) << line;
}

}  // namespace
}  // namespace services::test
