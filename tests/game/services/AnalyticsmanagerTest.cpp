#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "services/AdsManager.h"
#include "services/Analyticsmanager.h"
#include "support/EngineFixture.h"

namespace services::test {
namespace {

namespace fs = std::filesystem;

class AnalyticsmanagerTest : public engine::test::EngineFixture {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_analytics_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    EngineFixture::SetUp();
    engine().application().dataDir = dir_;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(dir_);
  }
  std::vector<nlohmann::json> lines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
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
  EXPECT_EQ(all[2]["name"], "FSML4");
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

TEST_F(AnalyticsmanagerTest, AnUnwritableLogCostsTheEventAndOneLine) {
  fs::create_directories(dir_.parent_path());
  std::ofstream(dir_) << "a file where the folder should be";
  engine::test::LogCapture log(engine());
  auto* sender = create("Analytics")->addComponent<Analyticsmanager>();
  sender->LevelStartEvent("SML", 1);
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
  frames(1);
  EXPECT_EQ(AdsManager::Instance->gameObject(), first);
  EXPECT_EQ(Analyticsmanager::instance->gameObject(), first);
  EXPECT_EQ(world().findObjectsOfType<AdsManager>().size(), 1u);
  world().clearScene();
  EXPECT_TRUE(AdsManager::Instance);
  EXPECT_TRUE(Analyticsmanager::instance);
}

}  // namespace
}  // namespace services::test
