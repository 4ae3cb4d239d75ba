/*
 * Checks where screenshots are stored and how their files are named. The fixture points the
 * environment at a temporary home folder, so the result does not depend on the desktop settings of
 * the machine, and puts the old values back afterwards. The first test goes through the sources of
 * a pictures folder one after another, each step building on the files left by the step before.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ScreenshotFolder.h"

namespace gunfront::test {
namespace {

namespace fs = std::filesystem;

// Runs with HOME, XDG_CONFIG_HOME and XDG_PICTURES_DIR pointed into a temporary folder.
class ScreenshotFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("gf_shots_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "home" / ".config");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
      const char* value = std::getenv(name);
      // The value is copied into a string because the setenv calls below may invalidate the
      // pointer from getenv. An unset variable is kept as nullopt, which differs from one set to
      // an empty text.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
  }
  void TearDown() override {
    // A variable that was unset is removed again instead of being set to an empty text.
    for (const auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    fs::remove_all(root_);
  }
  // Opening the stream truncates the file, so each call replaces the line written before.
  void userDirs(const std::string& line) { std::ofstream(root_ / "home" / ".config" / "user-dirs.dirs") << line << "\n"; }

  fs::path root_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(ScreenshotFolderTest, ThePicturesFolderWhenThereIsOneElseTheDataFolder) {
  const fs::path data = root_ / "data";
  EXPECT_EQ(ScreenshotFolder::find(data), data / "screenshots") << "no pictures folder is named";

  userDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"");
  EXPECT_EQ(ScreenshotFolder::find(data), data / "screenshots") << "named but not there";
  // Creating the folder is the one change since the last check, so it alone moves the result from
  // the data folder to the pictures folder.
  fs::create_directories(root_ / "home" / "Pictures");
  EXPECT_EQ(ScreenshotFolder::find(data), root_ / "home" / "Pictures" / "Gunfront");

  userDirs("XDG_PICTURES_DIR=\"$HOME/\"");  // the home folder itself means "no pictures folder"
  EXPECT_EQ(ScreenshotFolder::find(data), data / "screenshots");

  fs::create_directories(root_ / "shots");
  ::setenv("XDG_PICTURES_DIR", (root_ / "shots").c_str(), 1);
  // The file still names the home folder at this point, so the result shows that the environment
  // variable comes first.
  EXPECT_EQ(ScreenshotFolder::find(data), root_ / "shots" / "Gunfront");
}

TEST_F(ScreenshotFolderTest, AShotNeverReplacesAnEarlierOne) {
  const fs::path folder = root_ / "shots";
  fs::create_directories(folder);
  const fs::path first = ScreenshotFolder::freshFile(folder, "20261224-101500");
  EXPECT_EQ(first.filename(), "gunfront-20261224-101500.png");
  // The file has to exist before the next call, since a name counts as taken when its file is
  // there.
  std::ofstream(first) << "x";
  const fs::path second = ScreenshotFolder::freshFile(folder, "20261224-101500");
  EXPECT_EQ(second.filename(), "gunfront-20261224-101500-2.png");
  std::ofstream(second) << "x";
  EXPECT_EQ(ScreenshotFolder::freshFile(folder, "20261224-101500").filename(), "gunfront-20261224-101500-3.png");
  // Fifteen characters is the length of a stamp such as 20261224-101500: eight digits, a hyphen
  // and six digits.
  EXPECT_EQ(ScreenshotFolder::nowStamp().size(), 15u);
}

}  // namespace
}  // namespace gunfront::test
