/*
 * Parses small JSON texts into a services configuration, checking the values read and, for bad
 * input, that the error names the source and the field.
 */
#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/services/ServicesConfig.h"

namespace engine::test {
namespace {

TEST(ServicesConfigTest, ReadsTheIdentifiersAndRefusesBadValuesNamingTheField) {
  const ServicesConfig c = ServicesConfig::parse(R"({"ads": {"primary": {"rewarded": "r1", "fillRate": 0.25}},
      "links": {"storePage": "https://store.example/app?id={id}"}})", "services.json");
  EXPECT_EQ(c.units.rewarded, "r1");
  EXPECT_FLOAT_EQ(c.primaryHouse.fillRate, 0.25f);
  // The id passed in takes the place of {id} in the configured link.
  EXPECT_EQ(c.storePageFor("com.gunfront.game"), "https://store.example/app?id=com.gunfront.game");

  const struct {
    const char* text;
    // Only a part of the error to look for, so the maxLogBytes case pins the field but not the
    // wording.
    const char* message;
  } bad[] = {{R"({"ads": {"primary": {"fillRate": 1.5}}})", "services.json: ads.primary.fillRate: must lie in 0..1"},
             {R"({"ads": {"enabled": "yes"}})", "services.json: ads.enabled: \"yes\" is not a true/false"},
             {R"({"analytics": {"maxLogBytes": 10}})", "services.json: analytics.maxLogBytes"},
             {"{", "services.json: not valid JSON"}};
  for (const auto& b : bad) {
    try {
      ServicesConfig::parse(b.text, "services.json");
      // Reached only if parse accepts the bad text; an exception of another type would escape and
      // fail the test as well.
      ADD_FAILURE() << b.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine::test
