/*
 * Gives tests a component whose callbacks can be compared as "label.event" lines, and whose
 * reflected fields and messages serve the loading, cloning and messaging tests.
 */
#pragma once
// A component that writes every lifecycle call into a shared journal.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine::test {

// A static local of an inline function is one object for the whole program, so all test files
// share this list and must clear it themselves.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Component {
 public:
  std::string label = "r";
  Ref<GameObject> target;
  Ref<Recorder> peer;
  std::vector<Ref<Transform>> points;
  float health = 100;
  int updates = 0;

  static void reflect(TypeBuilder<Recorder>& t) {
    t.field("label", &Recorder::label)
        .field("target", &Recorder::target)
        .field("peer", &Recorder::peer)
        .field("points", &Recorder::points)
        .field("health", &Recorder::health)
        .message("Damage", &Recorder::Damage)
        .message("Ping", &Recorder::Ping);
  }

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    // Updates are always counted but journalled only on request, so that running frames does not
    // flood exact comparisons.
    ++updates;
    if (logUpdates) note("update");
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void Damage(float amount) { health -= amount; }
  void Ping() { note("ping"); }

  bool logUpdates = false;

 private:
  // The label is read at the moment of the call, so renaming affects later lines only.
  void note(const std::string& what) { journal().push_back(label + "." + what); }
};

}  // namespace engine::test
