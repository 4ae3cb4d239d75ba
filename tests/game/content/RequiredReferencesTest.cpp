#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/RequiredReferences.h"
#include "platform/core/Transform.h"
#include "support/ShippedContentFixture.h"

namespace content::test {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Parts completed by whoever places them: the player template fills the weapons' firer, player
// and camera, the level scenes give the HUD its player. The check sees them filled there.
bool isPartTemplate(const std::string& rel) {
  if (rel == "templates/hud.json") return true;
  return rel.starts_with("templates/weapons/") && rel != "templates/weapons/shell.json" &&
         rel != "templates/weapons/tracer.json";
}

std::vector<std::string> shippedFiles(const std::string& folder) {
  std::vector<std::string> files;
  const fs::path root(GF_CONTENT_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root / folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(fs::relative(entry.path(), root).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

engine::Json readJson(const std::string& rel) {
  std::ifstream in(fs::path(GF_CONTENT_DIR) / rel);
  return engine::Json::parse(in);
}

class RequiredReferencesTest : public engine::test::ShippedContentFixture {
 protected:
  std::vector<std::string> unsetIn(const std::vector<GameObject*>& roots, const std::string& file) {
    std::vector<std::string> lines;
    for (const GameObject* root : roots)
      for (const std::string& line : engine::unsetRequiredReferences(*root)) lines.push_back(file + ": " + line);
    return lines;
  }
};

TEST_F(RequiredReferencesTest, EveryShippedSceneAndTemplateSetsItsRequiredReferences) {
  std::vector<std::string> files = shippedFiles("scenes");
  for (const std::string& t : shippedFiles("templates"))
    if (!isPartTemplate(t)) files.push_back(t);
  ASSERT_GT(files.size(), 20u);
  std::vector<std::string> unset;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::vector<GameObject*> roots;
    if (file.starts_with("templates/")) roots.push_back(engine().assets().templateRoot(file));
    else roots = engine::ContentLoader(engine()).loadFile(file);
    for (const std::string& line : unsetIn(roots, file)) unset.push_back(line);
  }
  std::string report;
  for (const std::string& line : unset) report += "\n  " + line;
  EXPECT_TRUE(unset.empty()) << "required references left unset:" << report;
}

// The check is only worth having if it notices: take one reference out of the shipped player
// and of the shipped HUD, and it names the object and the field.
TEST_F(RequiredReferencesTest, ARemovedReferenceIsReportedWithObjectPathAndField) {
  struct Case {
    const char* file;
    const char* objectName;
    const char* component;
    const char* field;
    const char* expected;
  } cases[] = {
      {"templates/player.json", "PlayerController", "weaponselector", "pickupHealth",
       "PlayerController: weaponselector.pickupHealth"},
      {"templates/player.json", "PlayerController", "weaponselector", "AI_WeaponDrop",
       "PlayerController: weaponselector.AI_WeaponDrop"},
      {"templates/hud.json", "InGameHUD", "InGameProperties", "hitMarker", "InGameHUD: InGameProperties.hitMarker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.field);
    engine::Json doc = readJson(c.file);
    const std::vector<std::string> before = unsetIn(engine::ContentLoader(engine()).loadJson(doc, c.file), c.file);
    bool removed = false;
    for (auto& object : doc["objects"]) {
      if (object.value("name", "") != c.objectName) continue;
      for (auto& component : object["components"])
        if (component["type"] == c.component) removed = component["fields"].erase(c.field) == 1;
    }
    ASSERT_TRUE(removed);
    const auto roots = engine::ContentLoader(engine()).loadJson(doc, c.file);
    std::vector<std::string> unset = unsetIn(roots, c.file);
    // Only what the removal added: the HUD alone lacks the player the level scenes give it.
    std::erase_if(unset, [&](const std::string& line) { return std::count(before.begin(), before.end(), line) > 0; });
    ASSERT_EQ(unset.size(), 1u);
    EXPECT_EQ(unset[0], std::string(c.file) + ": " + c.expected);
  }
}

// A reference into a deeper object is named by its whole path, and a list with a hole counts.
TEST_F(RequiredReferencesTest, NestedObjectsAndListsWithAHoleAreReported) {
  const auto roots = engine::ContentLoader(engine()).loadJson(engine::Json::parse(R"({"objects": [
      {"id": 1, "name": "Root", "children": [
        {"id": 2, "name": "Player", "components": [
          {"type": "weaponselector", "fields": {"Weapons": [2, null], "AI_WeaponDrop": [2],
                                                "pickupHealth": 2, "pickupGrenade": 2}}]}]}]})"),
                                                              "fixture.json");
  ASSERT_EQ(roots.size(), 1u);
  const std::vector<std::string> unset = engine::unsetRequiredReferences(*roots[0]);
  ASSERT_EQ(unset.size(), 1u);
  EXPECT_EQ(unset[0], "Root/Player: weaponselector.Weapons");
}

}  // namespace
}  // namespace content::test
