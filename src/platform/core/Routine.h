#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine's scheduler.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
class RoutineScheduler;

using RoutineHandle = uint64_t;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Child, Until, FixedStep };
  Kind kind = Kind::None;
  double until = 0;         // GameTime / RealTime: resume when the clock reaches it
  int64_t frame = 0;        // frame in which the routine suspended
  RoutineHandle child = 0;  // Child: resume when it is gone
  std::function<bool()> predicate;
};

/// The return type of routine functions: `Routine fadeOut() { co_await wait(1.0f); ... }`.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another runs it as a child and waits until it ends.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (stops while the time scale is 0).
detail::WaitAwaiter wait(float seconds);
/// Waits `seconds` of unscaled time (runs while play is stopped).
detail::WaitAwaiter waitRealtime(float seconds);
/// Waits until the next frame's routine step.
detail::WaitAwaiter nextFrame();
/// Waits until the end of the current frame, after rendering.
detail::WaitAwaiter endOfFrame();
/// Waits until the next fixed step.
detail::WaitAwaiter nextFixedStep();
/// Waits until `predicate` holds, checked once per frame.
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace engine
