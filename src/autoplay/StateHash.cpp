/*
 * Reduces the running game to one 64-bit number and logs it, every so many frames and once more on
 * request. `compute` feeds the frame count, the active scene tree and the player's counters into
 * the hash in a fixed order, since the same values in another order give another number.
 * `installStateHash` creates the module and sets its interval, and `endFrame` does the periodic
 * logging.
 */
#include "autoplay/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game_flow/GameKeys.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace autoplay {

namespace {

// FNV-1a: stable across builds and platforms, unlike std::hash.
class Fnv {
 public:
  // Unsigned arithmetic wraps at 64 bits, which the hash relies on.
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  // Hashes the raw bytes, so the smallest float difference shows, even 0.0 against -0.0. Types
  // with padding or pointers do not belong here; strings take the overload below, which reads
  // their characters.
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(const std::string& s) { bytes(s.data(), s.size()); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// The order is part of the hash: moving or adding a key changes every logged value.
const GameKeys::IntKey* const kCounters[] = {&GameKeys::Cash,     &GameKeys::TotalKill, &GameKeys::HeadShot,
                                             &GameKeys::BodyShot, &GameKeys::Star,        &GameKeys::Rankup};

}  // namespace

uint64_t StateHash::compute(engine::Engine& engine) {
  Fnv h;
  h.add(engine.clock().frameCount());
  std::vector<const engine::Transform*> open;
  // Persistent roots hold the run's tools (autoplay, watchers), which a replay runs without.
  for (const engine::GameObject* root : engine.world().roots())
    if (!root->persistent()) open.push_back(root->transform());
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    // Skips the whole subtree, as the children are never pushed.
    if (!t->gameObject()->activeSelf()) continue;
    h.add(t->gameObject()->name());
    h.add(t->position());
    h.add(t->rotation());
    // Pushed in reverse because the stack pops from the back: children A, B go in as B, A, and A
    // is visited first.
    open.insert(open.end(), t->children().rbegin(), t->children().rend());
  }
  for (const GameKeys::IntKey* key : kCounters) h.add(GameKeys::get(*key));
  return h.value();
}

void StateHash::log() const {
  char hex[17];
  // Sixteen hex digits and the terminating zero fill the 17 characters.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(compute(engine_)));
  engine::Log::info("state: frame " + std::to_string(engine_.clock().frameCount()) + " hash " + hex);
  logPlayer();
}

// Readable beside the hash, for tests that drive a real window and cannot reach inside.
void StateHash::logPlayer() const {
  const playerrotate* yaw = playerrotate::Instance();
  const camerarotate* pitch = camerarotate::Instance();
  const weaponselector* weapons = weaponselector::Instance();
  if (!yaw || !pitch || !weapons) return;
  char line[160];
  std::snprintf(line, sizeof line, "state: look yaw %.2f pitch %.2f, rounds %d", yaw->rotationX, pitch->rotationY,
                weapons->currentammo);
  engine::Log::info(line);
}

void StateHash::endFrame() {
  // Testing `every` first avoids a modulo by zero. With 60, frames 60, 120 and so on are logged.
  if (every > 0 && engine_.clock().frameCount() % every == 0) log();
}

void installStateHash(engine::Engine& engine, int every) { engine.module<StateHash>().every = every; }

void logFinalStateHash(engine::Engine& engine) {
  // Does nothing when the hash log was not installed.
  if (const StateHash* hash = engine.findModule<StateHash>()) hash->log();
}

}  // namespace autoplay
