#pragma once
#include <string>
#include <vector>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// One wave of a zombie level: how many zombies it holds and the templates they are made from.
struct Wave {
  /// Zombies in the wave; a wave always holds at least one of each type.
  int NoOfZombies = 5;
  /// Zombie templates, each carrying a RotwalkZombieStateManager.
  std::vector<engine::Ref<RotwalkZombieStateManager>> _ZombieTypes;
  /// The wave's created zombies that have not died yet.
  std::vector<engine::Ref<engine::GameObject>> _myZombies;

  /// Why this wave cannot be played, or empty: a wave with zombies to make needs a type to make
  /// them from, else filling it would never end.
  std::string problem() const;

  static void reflect(engine::RecordBuilder<Wave>& r) {
    r.field("NoOfZombies", &Wave::NoOfZombies)
        .field("_ZombieTypes", &Wave::_ZombieTypes)
        .field("_myZombies", &Wave::_myZombies);
  }
};

}  // namespace Rotwalk

/// Waves are checked as they load, so broken content stops the scene with a clear message.
template <>
struct engine::FieldTraits<Rotwalk::Wave> {
  static void load(const Json& j, Rotwalk::Wave& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a record (JSON object)");
    recordFields<Rotwalk::Wave>().load(&out, j, ctx);
    if (const std::string problem = out.problem(); !problem.empty()) ctx.fail(problem);
  }
  static void clone(const Rotwalk::Wave& src, Rotwalk::Wave& dst, CloneContext& ctx) {
    recordFields<Rotwalk::Wave>().clone(&src, &dst, ctx);
  }
};
