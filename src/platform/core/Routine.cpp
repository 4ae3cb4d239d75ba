/*
 * Implements the coroutine side of routines: ownership of the coroutine handle, handover of an
 * awaited routine to the scheduler, and the awaiters for time, frames and conditions. Suspending
 * records a RoutineWait in the promise, which the scheduler reads to decide when to resume.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

// Rethrows the exception in flight to reach its message, then logs and swallows it, so the routine
// counts as finished and whoever resumed it carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("Routine ended by an error: ") + e.what());
  } catch (...) {
    Log::error("Routine ended by an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
  promise_type& p = parent.promise();
  if (!p.scheduler || !p.owner) return false;
  bool finishedAtOnce = false;
  // release() hands the coroutine to the scheduler, so this object's destructor no longer destroys
  // it. The child runs up to its first wait inside this call.
  const RoutineHandle child = p.scheduler->startChild(*p.owner, release(), finishedAtOnce);
  // Returning false continues the parent without suspending it, as there is nothing left to wait
  // for.
  if (finishedAtOnce) return false;
  p.wait = RoutineWait{};
  p.wait.kind = RoutineWait::Kind::Child;
  p.wait.child = child;
  return true;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineWait& w = h.promise().wait;
  w = std::move(wait);
  Engine& e = Engine::current();
  // The scheduler compares this frame number with the clock's, so that frame and time waits do not
  // end in the frame they began.
  w.frame = e.clock().frameCount();
  // Until here the field holds a duration; adding the clock makes it a deadline. At time 10,
  // wait(1.5) stores 11.5.
  if (w.kind == RoutineWait::Kind::GameTime) w.until += e.clock().time();
  if (w.kind == RoutineWait::Kind::RealTime) w.until += e.clock().unscaledTime();
}
}  // namespace detail

namespace {
detail::WaitAwaiter make(RoutineWait::Kind kind, double amount = 0) {
  detail::WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.until = amount;
  return a;
}
}  // namespace

detail::WaitAwaiter wait(float seconds) { return make(RoutineWait::Kind::GameTime, seconds); }
detail::WaitAwaiter waitRealtime(float seconds) { return make(RoutineWait::Kind::RealTime, seconds); }
detail::WaitAwaiter nextFrame() { return make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter endOfFrame() { return make(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter nextFixedStep() { return make(RoutineWait::Kind::FixedStep); }
detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
  detail::WaitAwaiter a = make(RoutineWait::Kind::Until);
  a.wait.predicate = std::move(predicate);
  return a;
}

}  // namespace engine
