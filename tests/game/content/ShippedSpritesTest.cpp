#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/ui/UiSprites.h"

namespace content::test {
namespace {

namespace fs = std::filesystem;

// Fields that name a sprite: an image's own, and the lists the reward calendars swap in.
bool namesSprites(const std::string& field) {
  return field == "sprite" || field == "rewardicons" || field == "checkSprite" || field == "bgSprites";
}

bool drawable(const std::string& sprite) {
  if (sprite.empty() || sprite == "square" || engine::UiSprites::isBuiltIn(sprite)) return true;
  return fs::is_regular_file(fs::path(GF_CONTENT_DIR) / sprite);
}

void collect(const engine::Json& node, const std::string& where, std::vector<std::string>& broken) {
  if (node.is_array()) {
    for (const auto& item : node) collect(item, where, broken);
    return;
  }
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    if (namesSprites(key)) {
      const auto names = value.is_array() ? value : engine::Json::array({value});
      for (const auto& name : names)
        if (name.is_string() && !drawable(name.get<std::string>()))
          broken.push_back(where + ": " + key + " '" + name.get<std::string>() + "'");
    }
    collect(value, where, broken);
  }
}

// A misspelt icon or shape draws as a plain square and logs a warning in play: every sprite the
// shipped scenes and templates name is one the game can draw.
TEST(ShippedSprites, EverySpriteInTheShippedContentCanBeDrawn) {
  std::vector<std::string> broken;
  int files = 0;
  for (const char* folder : {"scenes", "templates"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GF_CONTENT_DIR) / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      collect(engine::Json::parse(in), fs::relative(entry.path(), GF_CONTENT_DIR).generic_string(), broken);
      ++files;
    }
  }
  ASSERT_GT(files, 0);
  EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

}  // namespace
}  // namespace content::test
