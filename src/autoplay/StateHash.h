#pragma once
#include <cstdint>

#include "platform/core/EngineModule.h"

namespace engine {
class Engine;
}

namespace autoplay {

/// A fingerprint of the game's state: every active scene object's world position and rotation, bit for
/// bit, the frame count and the player's counters. Two runs with the same seed and the same input
/// log the same hashes frame by frame, so the first differing line shows where they part.
class StateHash : public engine::EngineModule {
 public:
  explicit StateHash(engine::Engine& engine) : engine_(engine) {}
  /// Logs "state: frame F hash H" after every `every` frames (0: only at the end).
  int every = 0;

  static uint64_t compute(engine::Engine& engine);
  /// Logs the line for the frame just run, and the player's look and rounds when in a level.
  void log() const;
  void endFrame() override;

 private:
  void logPlayer() const;
  engine::Engine& engine_;
};

/// Installs the hash log; the run's end logs the final line through logFinalStateHash.
void installStateHash(engine::Engine& engine, int every);
void logFinalStateHash(engine::Engine& engine);

}  // namespace autoplay
