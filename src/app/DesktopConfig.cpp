/*
 * Loads the desktop settings from a TOML file, writes that file with commented defaults when it is
 * missing, and puts the settings into the input bindings. load reads and checks each value, and a
 * bad one is reported and replaced by its default without losing the others. Key names are only
 * collected at that point; applyTo resolves them against the action table and SDL's names.
 * rememberFullscreen edits the file in place later, but only if load could parse it.
 */
#include "app/DesktopConfig.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include <SDL2/SDL_keyboard.h>
#include <toml++/toml.h>

#include "platform/core/RegularFile.h"
#include "platform/input/InputBindings.h"

namespace gunfront {

namespace fs = std::filesystem;

namespace {
/// The rebindable actions: the file's name, the control and the end of it the key pushes.
struct KeyAction {
  const char* name;
  const char* control;
  float value;
};
// The names are the keys of the [keys] table, and their order is the order of the lines in the
// default file. Opposite directions share a control and differ only in the sign of the value.
constexpr KeyAction kActions[] = {
    {"forward", "Vertical", 1.0f}, {"back", "Vertical", -1.0f},       {"left", "Horizontal", -1.0f},
    {"right", "Horizontal", 1.0f}, {"jump", "Jump", 1.0f},            {"crouch", "Crouch", 1.0f},
    {"sprint", "Sprint", 1.0f},    {"reload", "Reload", 1.0f},        {"grenade", "ThrowGrenade", 1.0f},
    {"melee", "Melee", 1.0f},      {"knife", "Knife", 1.0f},
};

bool pushes(const engine::KeyBinding& key, const KeyAction& action) {
  // Both parts must match: "forward" and "back" both push Vertical, so comparing the control alone
  // would let a new forward key erase the back keys.
  return key.control == engine::Name(action.control) && key.value == action.value;
}

std::vector<std::string> defaultKeyNames(const KeyAction& action) {
  std::vector<std::string> names;
  for (const engine::KeyBinding& key : engine::InputBindings::defaults().keys)
    if (pushes(key, action)) names.emplace_back(SDL_GetScancodeName(key.key));
  return names;
}

std::string quotedList(const std::vector<std::string>& names) {
  std::string out = "[";
  // Two names W and Up give ["W", "Up"], a TOML array that readKeys can read back.
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
  return out + "]";
}

/// An integer, or a float without a fraction ("60.0"), as long as it fits an int.
std::optional<int64_t> wholeNumber(const toml::node& node) {
  if (const std::optional<int64_t> exact = node.value_exact<int64_t>()) return exact;
  // The library's own conversion casts before it checks the range, which is undefined for 1e30.
  const std::optional<double> real = node.value_exact<double>();
  // The range is tested before the cast. 60.0 passes and becomes 60, while 60.5, NaN, infinity and
  // 1e30 give nothing.
  if (!real || !std::isfinite(*real) || std::trunc(*real) != *real || std::fabs(*real) > 2147483647.0) return {};
  return static_cast<int64_t>(*real);
}

/// Reads a whole number within [low, high]; anything else keeps `value` and is reported.
void readInt(const toml::table& file, const char* section, const char* key, int low, int high, int& value,
             const DesktopConfig::Warn& warn) {
  const toml::node* node = file.at_path(std::string(section) + "." + key).node();
  // A missing key is no mistake: the default stays and nothing is reported.
  if (!node) return;
  const std::optional<int64_t> read = wholeNumber(*node);
  // Compared as 64-bit values before narrowing; 4294967296 cast to int first could come out as 0
  // and pass.
  if (read && *read >= low && *read <= high) {
    value = static_cast<int>(*read);
    return;
  }
  warn(std::string("[") + section + "] " + key + ": expected a whole number from " + std::to_string(low) + " to " +
       std::to_string(high) + "; using " + std::to_string(value));
}

void readBool(const toml::table& file, const char* section, const char* key, bool& value,
              const DesktopConfig::Warn& warn) {
  const toml::node* node = file.at_path(std::string(section) + "." + key).node();
  if (!node) return;
  if (const std::optional<bool> read = node->value<bool>()) {
    value = *read;
    return;
  }
  warn(std::string("[") + section + "] " + key + ": expected true or false; using " + (value ? "true" : "false"));
}

/// Reads a number above 0 and at most `high`; anything else keeps `value` and is reported.
void readSpeed(const toml::table& file, const char* section, const char* key, double high, float& value,
               const DesktopConfig::Warn& warn) {
  const toml::node* node = file.at_path(std::string(section) + "." + key).node();
  if (!node) return;
  // Unlike value_exact, this also takes integers, which the default file relies on with
  // "look_speed = 40".
  const std::optional<double> read = node->value<double>();
  if (read && std::isfinite(*read) && *read > 0.0 && *read <= high) {
    value = static_cast<float>(*read);
    return;
  }
  // A stream prints the limit as "10", where std::to_string would give "10.000000".
  std::ostringstream text;
  text << "[" << section << "] " << key << ": expected a number above 0 and at most " << high << "; using " << value;
  warn(text.str());
}

void readKeys(const toml::table& file, DesktopSettings& out, const DesktopConfig::Warn& warn) {
  const toml::table* keys = file["keys"].as_table();
  if (!keys) return;
  for (const auto& [name, node] : *keys) {
    // Accepts one string or an array. Entries that are not strings are passed over, so ["W", 5]
    // yields just W; only when no string is left is the line reported and skipped, and applyTo
    // then leaves that action's keys alone.
    std::vector<std::string> names;
    if (const std::optional<std::string> one = node.value<std::string>()) names.push_back(*one);
    if (const toml::array* many = node.as_array())
      for (const toml::node& entry : *many)
        if (const std::optional<std::string> text = entry.value<std::string>()) names.push_back(*text);
    if (names.empty()) {
      warn("[keys] " + std::string(name.str()) + ": expected a key name or a list of them; keeping the default keys");
      continue;
    }
    out.keys.emplace_back(std::string(name.str()), names);
  }
}

DesktopSettings read(const toml::table& file, const DesktopConfig::Warn& warn) {
  // Starts from the defaults; the readers below overwrite a value only when the file holds a good
  // one.
  DesktopSettings s;
  readBool(file, "window", "fullscreen", s.fullscreen, warn);
  readInt(file, "window", "width", 0, 16384, s.width, warn);
  readInt(file, "window", "height", 0, 16384, s.height, warn);
  readInt(file, "window", "display", 0, 63, s.display, warn);
  readBool(file, "window", "vsync", s.vsync, warn);
  readInt(file, "window", "frame_cap", 0, 1000, s.frameCap, warn);
  readSpeed(file, "mouse", "sensitivity", 10.0, s.mouseSensitivity, warn);
  readBool(file, "mouse", "smoothing", s.lookSmoothing, warn);
  readSpeed(file, "gamepad", "look_speed", 1000.0, s.padLookSpeed, warn);
  // Runs after both sizes are read, since each is valid alone. A width of 1600 with a height of 0
  // sets both to 0, which means fitting the display.
  if ((s.width == 0) != (s.height == 0)) {
    warn("[window] width and height: set both or neither; fitting the display");
    s.width = s.height = 0;
  }
  readKeys(file, s, warn);
  return s;
}
}  // namespace

fs::path DesktopConfig::defaultPath() {
  // A relative XDG_CONFIG_HOME is ignored like an unset one, as the XDG rules ask; otherwise the
  // file's place would depend on the working directory.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "gunfront" / "gunfront.toml";
  const char* home = std::getenv("HOME");
  // Without a HOME the path starts at the current folder: ./.config/gunfront/gunfront.toml.
  return fs::path(home && *home ? home : ".") / ".config" / "gunfront" / "gunfront.toml";
}

std::string DesktopConfig::defaultText() {
  std::ostringstream out;
  out << "# Gunfront desktop settings. Lines starting with # are comments.\n"
         "# Delete this file to get the defaults back; the game writes it anew.\n"
         "\n"
         "[window]\n"
         "# Borderless full screen; F11 or Alt+Enter switches it, and the game remembers it here.\n"
         "fullscreen = false\n"
         "# Window size in screen coordinates; 0 and 0 open 1280x720 shrunk to fit the display.\n"
         "width = 0\n"
         "height = 0\n"
         "# The display to open on: 0 is the first.\n"
         "display = 0\n"
         "# Wait for the screen's refresh before showing a frame.\n"
         "vsync = true\n"
         "# At most this many frames per second (0: no cap beyond vsync).\n"
         "frame_cap = 0\n"
         "\n"
         "[mouse]\n"
         "# How far the view turns per pixel of mouse movement, before the in-game sensitivity.\n"
         "sensitivity = 0.03\n"
         "# Ease the view towards where the mouse points instead of following it count for count.\n"
         "smoothing = false\n"
         "\n"
         "[gamepad]\n"
         "# How fast the right stick turns the view when pushed all the way, before the in-game\n"
         "# sensitivity.\n"
         "look_speed = 40\n"
         "\n"
         "[keys]\n"
         "# One key name or a list of them per action, as SDL names keys: \"W\", \"Up\", \"Space\",\n"
         "# \"Left Shift\", \"Keypad 8\". The mouse buttons fire (left) and aim (right); Esc pauses.\n";
  // These lines belong to [keys] because that header comes last in the text above; a table added
  // after it would swallow them. The key names come from the built-in bindings, so the file
  // follows a change of those.
  for (const KeyAction& action : kActions) out << action.name << " = " << quotedList(defaultKeyNames(action)) << "\n";
  return out.str();
}

DesktopConfig DesktopConfig::load(const fs::path& path, const Warn& warn) {
  DesktopConfig config;
  config.path_ = path;
  // Kept for applyTo and rememberFullscreen, which test it before calling. load itself calls
  // `warn` untested, so it must be callable.
  config.warn_ = warn;
  engine::FileRead text = engine::readRegularFile(path, engine::FileLimit::kDataFile);
  if (text.missing) {
    if (const std::string problem = engine::writeFileReplacing(path, defaultText()); !problem.empty())
      warn("could not save " + path.string() + ": it " + problem + "; using the default settings");
    // Read back so that a new file takes the same path as an old one and is marked readable. If
    // the write failed and the file is still missing, the defaults are returned after the one
    // warning.
    text = engine::readRegularFile(path, engine::FileLimit::kDataFile);
    if (text.missing) return config;
  }
  if (!text.bytes) {
    warn(path.string() + " " + text.error + "; using the default settings and leaving it as it is");
    return config;
  }
  try {
    const toml::table file = toml::parse(std::string_view(*text.bytes), path.string());
    config.settings_ = read(file, warn);
    // Reached only when the whole text parsed. Single bad values do not throw, so a file with a
    // wrong number still counts as readable and can be updated later.
    config.readable_ = true;
  } catch (const toml::parse_error& e) {
    warn(path.string() + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description()) +
         "; using the default settings and leaving the file as it is");
  }
  return config;
}

void DesktopConfig::applyTo(engine::InputBindings& bindings) const {
  bindings.mouseSensitivity = settings_.mouseSensitivity;
  bindings.lookSmoothing = settings_.lookSmoothing;
  for (engine::PadAxisBinding& axis : bindings.padAxes)
    if (axis.use == engine::PadAxisUse::Look) axis.scale = std::copysign(settings_.padLookSpeed, axis.scale);
  // Actions the file does not list, or lists without a usable name, keep the keys that `bindings`
  // came with.
  for (const auto& [name, keyNames] : settings_.keys) {
    const KeyAction* action = nullptr;
    for (const KeyAction& a : kActions)
      if (name == a.name) action = &a;
    if (!action) {
      if (warn_) warn_("[keys] " + name + ": no such action");
      continue;
    }
    std::vector<SDL_Scancode> codes;
    for (const std::string& keyName : keyNames) {
      const SDL_Scancode code = SDL_GetScancodeFromName(keyName.c_str());
      if (code == SDL_SCANCODE_UNKNOWN) {
        if (warn_) warn_("[keys] " + name + ": no key is named \"" + keyName + "\"; keeping the default keys");
        // One unknown name drops the whole list: with "W" and a misspelt second key, W is not
        // bound either and the action keeps its former keys.
        codes.clear();
        break;
      }
      codes.push_back(code);
    }
    if (codes.empty()) continue;
    // The old keys go only after every new name has been resolved, so a mistake cannot leave an
    // action without keys. A key that another action also uses stays bound there as well.
    std::erase_if(bindings.keys, [&](const engine::KeyBinding& key) { return pushes(key, *action); });
    for (SDL_Scancode code : codes) bindings.keys.push_back({code, action->control, action->value});
  }
}

void DesktopConfig::rememberFullscreen(bool on) {
  // Set before any file work, so the setting in memory is right even when saving fails.
  settings_.fullscreen = on;
  if (!readable_) return;  // a file the player must mend is not rewritten under them
  // Read afresh rather than rebuilt from the settings, so that the player's comments and edits
  // made since the start survive.
  const engine::FileRead read = engine::readRegularFile(path_, engine::FileLimit::kDataFile);
  if (!read.bytes) {
    if (warn_) warn_("could not save full screen in " + path_.string() + ": it " + read.error);
    return;
  }
  const std::string value = on ? "true" : "false";
  std::string updated = *read.bytes;
  // The key must be the first thing on its line apart from blanks, so "# fullscreen = true" does
  // not match. Groups 1 and 2 put back the line break and the spacing, and anything after the
  // value is left untouched.
  static const std::regex line(R"((^|\n)([ \t]*fullscreen[ \t]*=[ \t]*)(true|false))");
  if (std::regex_search(updated, line)) {
    updated = std::regex_replace(updated, line, "$1$2" + value, std::regex_constants::format_first_only);
  } else if (updated.find("[window]") != std::string::npos) {
    // The 8 is the length of "[window]": the new line lands directly below the header and so
    // inside that table.
    updated.insert(updated.find("[window]") + 8, "\nfullscreen = " + value);
  } else {
    // The leading line break ends a last line that has none, so the header starts on its own line.
    updated += "\n[window]\nfullscreen = " + value + "\n";
  }
  // Written aside and renamed: a full disk must not leave the player's settings empty.
  if (const std::string problem = engine::writeFileReplacing(path_, updated); !problem.empty() && warn_)
    warn_("could not save full screen in " + path_.string() + ": it " + problem);
}

}  // namespace gunfront
