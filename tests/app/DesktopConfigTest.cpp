/*
 * Runs DesktopConfig against real TOML files in a temporary folder and checks the settings, key
 * bindings, warnings and file text that result. A test usually writes a file, calls load(), then
 * reads settings() or applies the config to a default InputBindings. Warnings reach the fixture
 * through a callback and add up over loads, so a test that loads repeatedly and counts them has to
 * clear the list. The later tests also cover rememberFullscreen(), which edits the file in place,
 * by comparing its text before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DesktopConfig.h"
#include "platform/input/InputBindings.h"

namespace gunfront::test {
namespace {

namespace fs = std::filesystem;

class DesktopConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The folder is removed but not created, so a load() without a prior write() meets a missing
    // file and missing parent folders.
    dir_ = fs::temp_directory_path() / ("gf_config_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    path_ = dir_ / "gunfront" / "gunfront.toml";
  }
  void TearDown() override { fs::remove_all(dir_); }
  DesktopConfig load() {
    // The callback appends to the fixture's list, so warnings from an earlier load stay there
    // until cleared.
    return DesktopConfig::load(path_, [this](const std::string& line) { warnings.push_back(line); });
  }
  void write(const std::string& text) {
    fs::create_directories(path_.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a following load() reads it.
    std::ofstream(path_) << text;
  }
  std::string fileText() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Keys bound to one direction of a control, in binding order: "Vertical" with 1 gives the
  // forward keys and with -1 the backward ones. The value is compared exactly, and the vectors the
  // tests compare are sensitive to order.
  static std::vector<SDL_Scancode> keysOf(const engine::InputBindings& b, const char* control, float value) {
    std::vector<SDL_Scancode> out;
    for (const engine::KeyBinding& k : b.keys)
      if (k.control == engine::Name(control) && k.value == value) out.push_back(k.key);
    return out;
  }

  fs::path dir_, path_;
  std::vector<std::string> warnings;
};

TEST_F(DesktopConfigTest, AFirstStartWritesTheCommentedDefaultsWhichReadBackAsTheDefaults) {
  const DesktopConfig config = load();
  ASSERT_TRUE(fs::exists(path_));
  const std::string text = fileText();
  EXPECT_NE(text.find("# Borderless full screen"), std::string::npos);
  EXPECT_NE(text.find("forward = [\"W\", \"Up\"]"), std::string::npos);
  EXPECT_NE(text.find("sprint = [\"Left Shift\"]"), std::string::npos);
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(config.settings().fullscreen);
  EXPECT_EQ(config.settings().width, 0);
  EXPECT_TRUE(config.settings().vsync);
  EXPECT_FALSE(config.settings().lookSmoothing) << "the view follows the mouse count for count";

  // applyTo() changes bindings that already exist, so the test starts from the defaults and
  // compares with a second, untouched set.
  engine::InputBindings bindings = engine::InputBindings::defaults();
  config.applyTo(bindings);
  const engine::InputBindings defaults = engine::InputBindings::defaults();
  EXPECT_EQ(bindings.keys.size(), defaults.keys.size());
  EXPECT_EQ(keysOf(bindings, "Jump", 1.0f), keysOf(defaults, "Jump", 1.0f));
}

// One file mixes good and bad entries, to show that a bad one costs only itself: "Ctrl" leaves
// crouch on C and the unknown "fly" is reported, while the other keys, the mouse and the gamepad
// values still take effect. A single key may be given as a plain string, as jump is.
TEST_F(DesktopConfigTest, KeysAreReboundAndBadNamesKeepTheDefaults) {
  write("[keys]\nforward = [\"I\", \"Keypad 8\"]\njump = \"Return\"\ncrouch = [\"Ctrl\"]\nfly = \"Q\"\n"
        "[mouse]\nsensitivity = 0.25\nsmoothing = true\n[gamepad]\nlook_speed = 90\n");
  const DesktopConfig config = load();
  engine::InputBindings bindings = engine::InputBindings::defaults();
  config.applyTo(bindings);
  EXPECT_EQ(keysOf(bindings, "Vertical", 1.0f), (std::vector<SDL_Scancode>{SDL_SCANCODE_I, SDL_SCANCODE_KP_8}));
  // The file does not mention the backward keys, so rebinding forward must leave the other half of
  // the same axis alone.
  EXPECT_EQ(keysOf(bindings, "Vertical", -1.0f), (std::vector<SDL_Scancode>{SDL_SCANCODE_S, SDL_SCANCODE_DOWN}));
  EXPECT_EQ(keysOf(bindings, "Jump", 1.0f), std::vector<SDL_Scancode>{SDL_SCANCODE_RETURN});
  EXPECT_EQ(keysOf(bindings, "Crouch", 1.0f), std::vector<SDL_Scancode>{SDL_SCANCODE_C}) << "no key is named Ctrl";
  EXPECT_FLOAT_EQ(bindings.mouseSensitivity, 0.25f);
  EXPECT_TRUE(bindings.lookSmoothing);
  // look_speed replaces the size of a look axis's scale but not its sign: a scale of -40 becomes
  // -90, not 90.
  for (const engine::PadAxisBinding& axis : bindings.padAxes) {
    if (axis.use == engine::PadAxisUse::Look) {
      EXPECT_FLOAT_EQ(std::abs(axis.scale), 90.0f);
    }
    if (axis.axis == SDL_CONTROLLER_AXIS_RIGHTY) {
      EXPECT_LT(axis.scale, 0.0f) << "the stick keeps its direction";
    }
  }
  // ASSERT stops the test here on a wrong count, since the next lines index the list.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("crouch: no key is named \"Ctrl\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("fly: no such action"), std::string::npos) << warnings[1];
}

TEST_F(DesktopConfigTest, BadValuesAndADamagedFileFallBackWithOneLineAndTheFileStaysAsWritten) {
  // Each text holds one mistake and must give exactly one warning containing the given part. The
  // frame cap is both fractional and far beyond the range of an int, and width = 800 is valid
  // alone but refused without a height, so width falls back to 0.
  struct Case {
    const char* text;
    const char* warning;
  } cases[] = {
      {"[window]\nwidth = -5\n", "[window] width: expected a whole number from 0 to 16384"},
      {"[window]\nframe_cap = 55555555555555555555555552.1\n", "[window] frame_cap: expected a whole number"},
      {"[window]\ndisplay = 1.5\n", "[window] display: expected a whole number from 0 to 63"},
      {"[window]\nfullscreen = \"yes\"\n", "[window] fullscreen: expected true or false"},
      {"[window]\nwidth = 800\n", "[window] width and height: set both or neither"},
      {"[mouse]\nsensitivity = nan\n", "[mouse] sensitivity: expected a number above 0"},
      {"[gamepad]\nlook_speed = 0\n", "[gamepad] look_speed: expected a number above 0 and at most 1000; using 40"},
      {"[window\nfullscreen = true\n", "gunfront.toml:1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    warnings.clear();
    write(c.text);
    DesktopConfig config = load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    // This also holds for the last case, where fullscreen = true follows a broken header: a file
    // that does not parse contributes none of its values.
    EXPECT_FALSE(config.settings().fullscreen);
    EXPECT_EQ(config.settings().width, 0);
    EXPECT_FLOAT_EQ(config.settings().mouseSensitivity, 0.03f);
  }
  {
    // Loads the text the loop's last case left on disk. Remembering a choice must not rewrite a
    // file that could not be parsed, so the user's text survives for repair.
    DesktopConfig damaged = load();
    damaged.rememberFullscreen(true);
    EXPECT_EQ(fileText(), "[window\nfullscreen = true\n");
  }
}

TEST_F(DesktopConfigTest, TheFullScreenChoiceIsRememberedAndTheRestOfTheFileKept) {
  // Creates the default file, whose text is the baseline for the edits below.
  load();
  std::string before = fileText();
  load().rememberFullscreen(true);
  EXPECT_TRUE(load().settings().fullscreen);
  std::string after = fileText();
  // "false" has five letters and "true" four, so a changed value alone makes the file one byte
  // shorter.
  EXPECT_EQ(after.size() + 1, before.size()) << "only false became true";
  EXPECT_NE(after.find("# Borderless full screen"), std::string::npos);
  load().rememberFullscreen(false);
  EXPECT_EQ(fileText(), before);

  // With no [window] table to edit, the choice is appended as a new table after a blank line, and
  // the user's comment and key binding stay untouched.
  write("# mine\n[keys]\njump = \"J\"\n");
  load().rememberFullscreen(true);
  EXPECT_EQ(fileText(), "# mine\n[keys]\njump = \"J\"\n\n[window]\nfullscreen = true\n");
  EXPECT_TRUE(load().settings().fullscreen);
}

}  // namespace
}  // namespace gunfront::test
