#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Name.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

namespace engine {

class Engine;
class Component;

/// Runs the routines and delayed named calls of every component.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  /// Takes ownership and runs the routine up to its first wait.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle handle) const;
  size_t count() const { return entries_.size(); }

  void invoke(Component& owner, Name operation, float delay, float repeatRate);
  void cancelInvoke(const Component& owner);
  void cancelInvoke(const Component& owner, Name operation);
  bool isInvoking(const Component& owner, Name operation) const;
  /// Forgets everything of a component that is going away.
  void forget(const Component& owner);

  // ---- frame loop ----
  void runFixedStep();
  void runFrame();
  void runEndOfFrame();

  // Used by awaiters.
  RoutineHandle startChild(Component& owner, Routine::Handle child, bool& finishedAtOnce);

 private:
  struct Entry {
    RoutineHandle id;
    Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };
  struct Invoke {
    Component* owner;
    Name operation;
    double at;
    float repeat;
    uint64_t seq;
    bool cancelled = false;
  };
  bool ready(const Entry& e) const;
  void resume(RoutineHandle id);
  void reap();
  Entry* findEntry(RoutineHandle id);
  const Entry* findEntry(RoutineHandle id) const;
  void runInvokes();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Invoke> invokes_;
  RoutineHandle nextId_ = 1;
  uint64_t nextSeq_ = 1;
};

}  // namespace engine
