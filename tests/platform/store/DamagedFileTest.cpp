/*
 * Checks that a damaged file is moved aside together with its journal, and that a failed move is
 * reported through the error code. The files hold short known texts, so reading them back shows
 * whose bytes ended up under which name.
 */
#include "platform/store/DamagedFile.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DamagedFile, MovesWithItsJournalAndNeverReplacesAnEarlierOne) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "prefs.db";
    // Both rounds use the same time, so the second move wants a name already taken and must get
    // the "-2" suffix instead.
    const std::time_t when = 1'800'000'000;
    fs::path first;
    for (const char* round : {"one", "two"}) {
        std::ofstream(file) << round;
        std::ofstream(file.string() + "-journal") << round << "-journal";
        std::error_code ec;
        const fs::path aside = moveAsideDamaged(file, when, ec);
        ASSERT_FALSE(ec) << ec.message();
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(fs::exists(file.string() + "-journal"));
        EXPECT_EQ(contents(aside), round);
        EXPECT_EQ(contents(aside.string() + "-journal"), std::string(round) + "-journal");
        if (first.empty())
            first = aside;
        else
            EXPECT_EQ(aside.string(), first.string() + "-2");
    }
    // Read again after the second round, to show the first copy was not overwritten.
    EXPECT_EQ(contents(first), "one");
}

TEST(DamagedFile, ReportsAFileThatCannotMove) {
    test::TempDir tmp;
    std::error_code ec;
    EXPECT_TRUE(moveAsideDamaged(tmp.path() / "missing.db", 0, ec).empty());
    EXPECT_TRUE(ec);
}

} // namespace
} // namespace engine
