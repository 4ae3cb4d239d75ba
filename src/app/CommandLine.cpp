#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace gunfront {

std::optional<int> parseCommandLine(int argc, char** argv, Options& out) {
  CLI::App app{"Gunfront: a first-person shooter of campaign, sniper, zombie and team-deathmatch levels."};
  app.add_flag("--headless", out.headless, "Run without a window at a fixed frame time (1/60 s) and seed");
  app.add_option("--frames", out.frames, "End the run after N frames")->check(CLI::PositiveNumber);
  app.add_option("--seconds", out.seconds, "End the run after S seconds of frame time")->check(CLI::PositiveNumber);
  app.add_option("--seed", out.seed, "Seed of the random generator (default 1)");
  app.add_option("--data-dir", out.dataDir, "Folder of the player's data (default: $XDG_DATA_HOME/gunfront)");
  app.add_option("--content-dir", out.contentDir, "Folder of the game's content (default: the installed content)");
  app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame (with --frames) to PATH");
  app.add_option("--mode", out.mode, "Start a level directly: Campaign, Sniper, Zombie or MultiPlayer")
      ->check(CLI::IsMember({"Campaign", "Sniper", "Zombie", "MultiPlayer"}));
  app.add_option("--map", out.map, "Campaign map: NukeArea, OctaneGhost or CityArea; team deathmatch: Map1 or Map2");
  app.add_option("--level", out.level, "Level number (1-based) for --mode")->check(CLI::PositiveNumber);
  app.add_flag("--autoplay", out.autoplay, "Let the built-in player drive the game");
  app.add_flag("--exit-on-result", out.exitOnResult, "Print the level result and exit when it shows");
  app.add_option("--max-seconds", out.maxSeconds, "End a run that has no result after S seconds of game time")
      ->check(CLI::PositiveNumber);
  app.add_option("--next-levels", out.nextLevels,
                 "With --autoplay, tap Next after a win this many times and play on")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--touch", out.touch, "Show the touch controls and let the mouse act as a finger");
  app.add_flag("--quiet", out.quiet, "Silence the developer log");
  app.add_option("--scene-file", out.sceneFile, "Load this scene file (under the content folder) instead of the start-up scene");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}

}  // namespace gunfront
