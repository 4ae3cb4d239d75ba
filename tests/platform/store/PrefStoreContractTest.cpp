// Behaviour every store must share, run against the memory store and the SQLite store.
#include "platform/store/MemoryPrefStore.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Logs nothing; the log member is there because the fixture reads maker.log whichever maker it
// holds.
struct MemoryMaker {
    std::unique_ptr<PrefStore> make() { return std::make_unique<MemoryPrefStore>(); }
    std::vector<std::string> log;
};

struct SqliteMaker {
    std::unique_ptr<PrefStore> make() {
        // The callback captures this maker, so the maker must stay in place while the store lives;
        // the fixture holds it as a member.
        return std::make_unique<SqlitePrefStore>(dir.path(),
                                                 [this](const std::string& l) { log.push_back(l); });
    }
    test::TempDir dir;
    std::vector<std::string> log;
};

template <class Maker>
class PrefStoreContract : public ::testing::Test {
protected:
    void SetUp() override { store = maker.make(); }
    // Any line a store logs during a test fails that test. The front() call is evaluated only on
    // failure, when the log has a line to give.
    void TearDown() override { EXPECT_TRUE(maker.log.empty()) << maker.log.front(); }
    // Declared before store so that the store is destroyed first, while the folder and log it uses
    // still exist.
    Maker maker;
    std::unique_ptr<PrefStore> store;
};

using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PrefStoreContract, Makers);

TYPED_TEST(PrefStoreContract, AbsentKeysGiveTheDefault) {
    // The fixture is a base that depends on the template parameter, so its members need this-> to
    // be found.
    PrefStore& s = *this->store;
    EXPECT_EQ(s.getInt("Cash"), 0);
    EXPECT_EQ(s.getInt("Cash", 7), 7);
    EXPECT_EQ(s.getFloat("TouchSens"), 0.0f);
    EXPECT_EQ(s.getFloat("TouchSens", 2.0f), 2.0f);
    EXPECT_EQ(s.getString("Mode"), "");
    EXPECT_EQ(s.getString("Mode", "Campaign"), "Campaign");
    // Reading with a default must not create the key.
    EXPECT_FALSE(s.hasKey("Cash"));
}

TYPED_TEST(PrefStoreContract, EachKindReadsBackExactly) {
    PrefStore& s = *this->store;
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int v : ints) {
        s.setInt("Cash", v);
        // The default, 42, is none of the stored values, so falling back to it would show up.
        EXPECT_EQ(s.getInt("Cash", 42), v);
    }
    // Compared for exact equality: the largest, the smallest denormal and infinity would expose
    // rounding or clamping on the way through storage.
    const float floats[] = {2.0f, -0.1f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        s.setFloat("TouchSens", v);
        EXPECT_EQ(s.getFloat("TouchSens", 42.0f), v);
    }
    // The explicit length 3 keeps the null byte inside the string, and the last text would break a
    // statement that pasted values into its SQL.
    const std::string strings[] = {"", "Campaign", std::string("a\0b", 3), "Ünïcødé ✓",
                                   "x'); DROP TABLE prefs; --"};
    for (const std::string& v : strings) {
        s.setString("Mode", v);
        EXPECT_EQ(s.getString("Mode", "default"), v);
    }
    // Keys are arbitrary text as well.
    s.setInt("", 3);
    s.setInt("WeaponIsUnlock0", 5);
    EXPECT_EQ(s.getInt(""), 3);
    EXPECT_EQ(s.getInt("WeaponIsUnlock0"), 5);
}

TYPED_TEST(PrefStoreContract, ReadOfAnotherKindGivesTheDefault) {
    PrefStore& s = *this->store;
    s.setInt("i", 10);
    s.setFloat("f", 2.5f);
    s.setString("s", "Done");
    // Nothing is converted between kinds: the int 10 read as a float gives the default -1, not
    // 10.0.
    EXPECT_EQ(s.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s.getString("i", "d"), "d");
    EXPECT_EQ(s.getInt("f", -1), -1);
    EXPECT_EQ(s.getString("f", "d"), "d");
    EXPECT_EQ(s.getInt("s", -1), -1);
    EXPECT_EQ(s.getFloat("s", -1.0f), -1.0f);
    // A set of another kind replaces the value and its kind.
    s.setString("i", "now text");
    EXPECT_EQ(s.getInt("i", -1), -1);
    EXPECT_EQ(s.getString("i"), "now text");
}

TYPED_TEST(PrefStoreContract, HasKeyDeleteAndDeleteAll) {
    PrefStore& s = *this->store;
    s.setString("Claimed0", "true");
    s.setString("Claimed1", "true");
    s.setInt("Cash", 5);
    EXPECT_TRUE(s.hasKey("Claimed0"));
    s.deleteKey("Claimed0");
    // Deleting an absent key is no error, and the teardown check also requires that it logs
    // nothing.
    s.deleteKey("NeverThere");
    EXPECT_FALSE(s.hasKey("Claimed0"));
    EXPECT_EQ(s.getString("Claimed0", "gone"), "gone");
    EXPECT_TRUE(s.hasKey("Claimed1"));
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("Claimed1"));
    EXPECT_FALSE(s.hasKey("Cash"));
    // The store must still take writes after being emptied.
    s.setInt("Cash", 1);
    EXPECT_EQ(s.getInt("Cash"), 1);
}

TYPED_TEST(PrefStoreContract, ReadModifyWriteIncrements) {
    PrefStore& s = *this->store;
    // The first round reads the default 0 for a missing key, so 25 rounds end at 25.
    for (int i = 0; i < 25; ++i)
        s.setInt("totalKill", s.getInt("totalKill") + 1);
    s.setInt("Cash", s.getInt("Cash") + 200);
    s.setInt("Cash", s.getInt("Cash") - 150);
    EXPECT_EQ(s.getInt("totalKill"), 25);
    EXPECT_EQ(s.getInt("Cash"), 50);
}

} // namespace
} // namespace engine
