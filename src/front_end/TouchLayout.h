#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

/// Where the player put the level's touch controls: per control (by object name) an anchored
/// position in canvas units and a size factor, stored per screen size under
/// "TouchLayout.<w>x<h>" as JSON. A screen size never saved uses the layout saved last
/// ("TouchLayout.Last"). Stored layouts are outside input: `apply` keeps every control whole on
/// screen and its size within [kMinScale, kMaxScale]; a damaged layout reads as the default.
class TouchLayout {
 public:
  struct Place {
    engine::Vec2 position{0.0f};
    float scale = 1.0f;
  };
  using Places = std::map<std::string, Place>;

  static constexpr float kMinScale = 0.6f;
  static constexpr float kMaxScale = 1.8f;

  /// The controls a player may move, by object name under the player's HUD canvas.
  static const std::vector<std::string>& controlNames();
  /// The store key of a screen size in pixels.
  static std::string keyFor(const engine::Vec2& screen);
  /// The layout for `screen`: its own, else the one saved last, else empty (the default).
  static Places load(const engine::Vec2& screen);
  static void save(const engine::Vec2& screen, const Places& places);
  /// Forgets the layout of `screen`, so the default shows there again.
  static void reset(const engine::Vec2& screen);

  /// The place of a control object now.
  static Place placeOf(const engine::GameObject& control);
  /// Moves and sizes `control` to `place`, then shifts it (and shrinks it if it must) until its
  /// rect lies inside the screen.
  static void apply(engine::GameObject& control, const Place& place);
  /// Applies every stored place to the controls found under `root`.
  static void applyAll(engine::GameObject& root, const Places& places);
  /// The control under `root` with `name` (depth first), or null.
  static engine::GameObject* findControl(engine::GameObject& root, std::string_view name);
};
