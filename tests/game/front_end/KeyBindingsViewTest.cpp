#include "front_end/KeyBindingsView.h"

#include <gtest/gtest.h>

#include "platform/input/InputModule.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "MenuSceneFixture.h"

namespace front_end::test {
namespace {

using namespace engine;

using KeyBindingsViewTest = MenuSceneFixture;

// The keys page lists what the input module plays with: here jump moved to J and crouch given
// two keys, as the settings file's [keys] would leave them.
TEST_F(KeyBindingsViewTest, TheKeysPageShowsTheBindingsInUse) {
  InputBindings& bindings = engine().module<InputModule>().bindings();
  std::erase_if(bindings.keys, [](const KeyBinding& k) { return k.control == Name("Jump") || k.control == Name("Crouch"); });
  bindings.keys.push_back({SDL_SCANCODE_J, "Jump", 1.0f});
  bindings.keys.push_back({SDL_SCANCODE_LCTRL, "Crouch", 1.0f});
  bindings.keys.push_back({SDL_SCANCODE_C, "Crouch", 1.0f});
  Prefs::setString("Tutorial", "Done");
  MenuManager& menu = openMenu();
  menu.EnablePanel(9);
  frames(1);
  ASSERT_TRUE(tap("Keys"));
  GameObject* list = engine::test::activeChild(canvas(), "KeyList");
  ASSERT_NE(list, nullptr) << "the page is open";
  const std::string shown = list->getComponent<Text>()->text;
  const char* lines[] = {"JUMP:  J\n", "CROUCH:  Left Ctrl, C\n", "MOVE FORWARD:  W, Up\n", "MOVE BACK:  S, Down\n",
                         "FIRE:  Left Mouse\n", "AIM:  Right Mouse\n", "PAUSE:  Escape"};
  for (const char* line : lines) EXPECT_NE(shown.find(line), std::string::npos) << line << " in:\n" << shown;
  ASSERT_TRUE(tap("KeysClose"));
  EXPECT_EQ(engine::test::activeChild(canvas(), "KeyList"), nullptr);
}

}  // namespace
}  // namespace front_end::test
