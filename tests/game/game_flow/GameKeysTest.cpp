/*
 * Checks that numbers read or added through GameKeys stay inside each key's range, whatever the
 * store holds. The tests write with the raw Prefs calls, which go round those limits, and read
 * back through GameKeys.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game_flow/GameKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"

namespace gameflow::test {
namespace {

class GameKeysTest : public ::testing::Test {
 protected:
  // Not named by the tests; it is there so that an engine is alive while they use the store.
  engine::Engine engine_;
};

// Stored values come from a file anyone can edit: each read lands inside the key's range.
TEST_F(GameKeysTest, StoredNumbersOutsideTheirRangeReadInsideIt) {
  struct IntCase {
    const GameKeys::IntKey& key;
    int stored;
    int read;
  } ints[] = {
      {GameKeys::Unlock, -5, 0},         {GameKeys::Cash, INT_MIN, 0},  {GameKeys::Cash, INT_MAX, INT_MAX},
      {GameKeys::SfxVolume, 7, 1},       {GameKeys::AutoShoot, -1, 0},  {GameKeys::TotalKill, 12, 12},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(std::string(c.key.name) + " " + std::to_string(c.stored));
    engine::Prefs::setInt(c.key.name, c.stored);
    EXPECT_EQ(GameKeys::get(c.key), c.read);
  }
  struct FloatCase {
    const GameKeys::FloatKey& key;
    float stored;
    // Finite values go to the nearest limit, so 0 reads as 0.5 for TouchSens. NaN and infinity
    // read as the default instead: minus infinity gives 2, not 0.5.
    float read;
  } floats[] = {
      {GameKeys::PlayerMoveSpeed, 3e38f, 10.0f},
      {GameKeys::PlayerMoveSpeed, std::numeric_limits<float>::quiet_NaN(), 5.0f},
      {GameKeys::TouchSens, -std::numeric_limits<float>::infinity(), 2.0f},
      {GameKeys::TouchSens, 0.0f, 0.5f},
      {GameKeys::TouchSens, 3.5f, 3.5f},
  };
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(std::string(c.key.name) + " " + std::to_string(c.stored));
    engine::Prefs::setFloat(c.key.name, c.stored);
    EXPECT_EQ(GameKeys::get(c.key), c.read);
  }
}

TEST_F(GameKeysTest, AFloatDroppedFromTheStoreReadsAsItsDefaultNotZero) {
  engine::Prefs::setInt(GameKeys::TouchChange.name, 1);  // the player once set it, so nothing rewrites it
  EXPECT_EQ(GameKeys::get(GameKeys::TouchSens), 2.0f);
  EXPECT_EQ(GameKeys::get(GameKeys::PlayerMoveSpeed), 5.0f);
}

TEST_F(GameKeysTest, CountersSaturateAtTheirLimits) {
  engine::Prefs::setInt(GameKeys::Cash.name, INT_MAX - 10);
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, 200), INT_MAX);
  // Starts from the INT_MAX stored by the line before: the true sum is -1, which is raised to 0.
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, INT_MIN), 0);
  EXPECT_EQ(GameKeys::add(GameKeys::TotalKill, -3), 0);
}

}  // namespace
}  // namespace gameflow::test
