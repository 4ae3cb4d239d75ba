/*
 * Puts real filesystem entries in front of the bounded file read and the replacing write, then
 * checks the helper that shortens and escapes text. The fixture gives each of its tests an empty
 * folder named after the process, so tests in one run share a path but no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/RegularFile.h"
#include "platform/core/TextBrief.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_regular_file_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(RegularFileTest, ReadsOnlyRegularFilesWithinTheirLimit) {
  std::ofstream(dir_ / "small") << "hello";
  std::ofstream(dir_ / "big") << std::string(2000, 'x');
  fs::create_directory(dir_ / "folder");
  ::mkfifo((dir_ / "fifo").c_str(), 0644);
  fs::create_symlink(dir_ / "small", dir_ / "link");
  // This device never runs out of bytes, so it has to be refused by its type and not by reaching
  // an end.
  fs::create_symlink("/dev/zero", dir_ / "zero");
  struct Row {
    const char* name;
    bool read;
    bool missing;
    const char* error;
  };
  // The error column is matched as a substring. An empty one is found at position 0 of any text,
  // so the two rows that read leave the message open. "big" has 2000 bytes against the limit of
  // 1000.
  const Row rows[] = {
      {"small", true, false, ""},
      {"link", true, false, ""},
      {"absent", false, true, "does not exist"},
      {"folder", false, false, "is a directory, not a file"},
      {"fifo", false, false, "is a FIFO, not a regular file"},
      {"zero", false, false, "is a device, not a regular file"},
      {"big", false, false, "is larger than the"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FileRead got = readRegularFile(dir_ / row.name, 1000);
    EXPECT_EQ(got.bytes.has_value(), row.read);
    EXPECT_EQ(got.missing, row.missing);
    EXPECT_NE(got.error.find(row.error), std::string::npos) << got.error;
    if (row.read) {
      EXPECT_EQ(*got.bytes, "hello");
    }
  }
}

TEST_F(RegularFileTest, ReplacingKeepsTheOldFileWhenTheWriteCannotHappen) {
  const fs::path file = dir_ / "sub" / "settings";
  EXPECT_EQ(writeFileReplacing(file, "first"), "");
  EXPECT_EQ(*readRegularFile(file, 100).bytes, "first");
  EXPECT_EQ(writeFileReplacing(file, "second"), "");
  EXPECT_EQ(*readRegularFile(file, 100).bytes, "second");
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "settings.tmp"));
  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(writeFileReplacing(dir_ / "folder", "x"), "is a directory, not a file");
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  // A full device: the write fails and nothing is left behind.
  EXPECT_NE(writeFileReplacing("/dev/full", "x"), "");
}

TEST(TextBriefTest, CutsAndEscapes) {
  EXPECT_EQ(textBrief("tap Play"), "tap Play");
  // The length 6 counts a, escape, [, 2, J and the byte 0xFF; the two unprintable ones come out as
  // hex.
  EXPECT_EQ(textBrief(std::string("a\x1b[2J\xff", 6)), "a\\x1B[2J\\xFF");
  EXPECT_EQ(textBrief(std::string(10'000'000, 'n'), 5), "nnnnn... (10000000 bytes)");
}

}  // namespace
