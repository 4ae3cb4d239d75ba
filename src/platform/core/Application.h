#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// What the game knows about its run: identity, where the player's data lives, the network.
struct ApplicationState {
  std::string productName = "Gunfront";
  std::string identifier = "com.gunfront.game";
  std::filesystem::path dataDir;
  /// Where build products (navmeshes, rendered sounds) are kept between runs; empty keeps
  /// them in memory only (tests, tools).
  std::filesystem::path cacheDir;
  /// Internet reachability as the platform reports it; tests switch it off.
  bool internetReachable = true;
  /// Vibrations requested so far (a phone would buzz).
  int vibrations = 0;
  /// Keep the developer log past the splash (runs someone watches: headless, autoplay, tests).
  bool keepDeveloperLog = true;
  /// Nobody at the screen (headless runs): ads watch themselves to the end and let touches through.
  bool unattended = false;
};

/// Facade over the current engine's application state.
namespace Application {
const std::string& productName();
const std::string& identifier();
const std::filesystem::path& dataDir();
bool internetReachable();
void vibrate();
void quit();
}  // namespace Application

}  // namespace engine
