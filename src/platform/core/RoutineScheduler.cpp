/*
 * Resumes routines when their recorded wait is over and runs delayed named calls when they fall
 * due. runFrame handles frame, time, condition and child waits, then the delayed calls; fixed-step
 * and end-of-frame waits have their own passes. Stopping or cancelling only sets a mark, and
 * removal comes at the end of a pass, because the routine or call concerned may be the one
 * executing. Passes collect ids or sequence numbers first, since running code can add entries to
 * the lists being walked.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  // Ids start at 1, so 0 means that nothing was started.
  if (!routine.valid()) return 0;
  bool finished = false;
  return startChild(owner, routine.release(), finished);
}

RoutineHandle RoutineScheduler::startChild(Component& owner, Routine::Handle child, bool& finishedAtOnce) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->handle = child;
  // Both must be set before the first resume: awaiting a child routine in the body reads them from
  // the promise.
  child.promise().scheduler = this;
  child.promise().owner = &owner;
  const RoutineHandle id = entry->id;
  entries_.push_back(std::move(entry));
  resume(id);
  // Also true when the routine was stopped during its first run, so an awaiting parent does not
  // wait for it.
  finishedAtOnce = !isRunning(id);
  return id;
}

RoutineScheduler::Entry* RoutineScheduler::findEntry(RoutineHandle id) {
  for (auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::findEntry(RoutineHandle id) const {
  for (const auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

bool RoutineScheduler::isRunning(RoutineHandle id) const {
  const Entry* e = findEntry(id);
  return e && !e->stopped && e->handle && !e->handle.done();
}

void RoutineScheduler::resume(RoutineHandle id) {
  Entry* e = findEntry(id);
  // Resuming a coroutine that is already executing or has finished is undefined behaviour, so both
  // cases are turned away here.
  if (!e || e->stopped || e->running || !e->handle || e->handle.done()) return;
  e->running = true;
  e->handle.resume();
  // The entry vector may have grown while the routine ran; look it up again.
  e = findEntry(id);
  if (!e) return;
  e->running = false;
  // Marks a finished routine so that reap() destroys it.
  if (e->handle.done()) e->stopped = true;
}

void RoutineScheduler::stop(RoutineHandle id) {
  if (Entry* e = findEntry(id)) e->stopped = true;
}

void RoutineScheduler::stopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->stopped = true;
}

// Entries and calls keep a raw owner pointer until they are removed. Once marked, a routine is not
// resumed again and a call is skipped before its owner is used.
void RoutineScheduler::forget(const Component& owner) {
  stopAll(owner);
  cancelInvoke(owner);
}

bool RoutineScheduler::ready(const Entry& e) const {
  const RoutineWait& w = e.handle.promise().wait;
  const Clock& clock = engine_.clock();
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return clock.frameCount() > w.frame;
    // The frame test makes even wait(0) last until a later frame. The small tolerance absorbs
    // rounding: a deadline of 1.5 counts as reached at 1.4999995.
    case RoutineWait::Kind::GameTime: return clock.frameCount() > w.frame && clock.time() + 1e-6 >= w.until;
    case RoutineWait::Kind::RealTime:
      return clock.frameCount() > w.frame && clock.unscaledTime() + 1e-6 >= w.until;
    case RoutineWait::Kind::Child: return !isRunning(w.child);
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    case RoutineWait::Kind::EndOfFrame:
    // These are resumed by runEndOfFrame() and runFixedStep(), not by the frame pass.
    case RoutineWait::Kind::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::reap() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = **it;
    // A running entry is kept, since a coroutine may only be destroyed while suspended.
    if (e.stopped && !e.running) {
      if (e.handle) e.handle.destroy();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void RoutineScheduler::runFrame() {
  std::vector<RoutineHandle> due;
  for (const auto& e : entries_)
    if (!e->stopped && !e->running && ready(*e)) due.push_back(e->id);
  for (RoutineHandle id : due) {
    Entry* e = findEntry(id);
    // A routine resumed earlier in this pass may have finished the one a parent waits on;
    // the parent then resumes next frame, as it would have anyway.
    if (e && !e->stopped) resume(id);
  }
  // Parents whose child ended this frame continue in the same frame.
  bool progressed = true;
  // Each sweep can free another level of nesting. If A waits on B and B on C, and C has ended, the
  // first sweep finishes B and the second resumes A. After eight sweeps the rest is left to the
  // next frame.
  for (int guard = 0; progressed && guard < 8; ++guard) {
    progressed = false;
    // Walks by index because resume() may grow the vector. The reference below survives that, as
    // the entries are heap-allocated and only reap() erases them.
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = *entries_[i];
      if (e.stopped || e.running || e.handle.promise().wait.kind != RoutineWait::Kind::Child) continue;
      if (!isRunning(e.handle.promise().wait.child)) {
        e.handle.promise().wait.kind = RoutineWait::Kind::None;
        resume(e.id);
        progressed = true;
      }
    }
  }
  runInvokes();
  reap();
}

void RoutineScheduler::runFixedStep() {
  std::vector<RoutineHandle> due;
  for (const auto& e : entries_)
    if (!e->stopped && !e->running && e->handle.promise().wait.kind == RoutineWait::Kind::FixedStep) due.push_back(e->id);
  // A routine that asks for another fixed step while resumed here is not in the list again, so it
  // waits for the next call.
  for (RoutineHandle id : due) resume(id);
}

void RoutineScheduler::runEndOfFrame() {
  std::vector<RoutineHandle> due;
  for (const auto& e : entries_)
    if (!e->stopped && !e->running && e->handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame)
      due.push_back(e->id);
  for (RoutineHandle id : due) resume(id);
  reap();
}

void RoutineScheduler::invoke(Component& owner, Name operation, float delay, float repeatRate) {
  // Unknown operations are refused when scheduled rather than when due.
  if (!owner.type().message(operation)) {
    Log::error("Trying to Invoke method: " + owner.type().name + "." + operation.str() + " couldn't be called.");
    return;
  }
  invokes_.push_back({&owner, operation, engine_.clock().time() + std::max(0.0f, delay), repeatRate, nextSeq_++});
}

void RoutineScheduler::cancelInvoke(const Component& owner) {
  for (auto& i : invokes_)
    if (i.owner == &owner) i.cancelled = true;
}

void RoutineScheduler::cancelInvoke(const Component& owner, Name operation) {
  for (auto& i : invokes_)
    if (i.owner == &owner && i.operation == operation) i.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Component& owner, Name operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& i) {
    return !i.cancelled && i.owner == &owner && i.operation == operation;
  });
}

void RoutineScheduler::runInvokes() {
  const double now = engine_.clock().time();
  // Due calls in the order they were made; calls made while running wait for a later pass.
  std::vector<size_t> due;
  for (size_t i = 0; i < invokes_.size(); ++i)
    if (!invokes_[i].cancelled && invokes_[i].at <= now + 1e-6) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    // Earliest due time first; the sequence number breaks ties, so two calls due at 2.0 run in the
    // order they were made.
    return invokes_[a].at != invokes_[b].at ? invokes_[a].at < invokes_[b].at : invokes_[a].seq < invokes_[b].seq;
  });
  std::vector<uint64_t> seqs;
  // Indices and iterators may not survive a handler that schedules more calls, so each call is
  // looked up again by its sequence number.
  for (size_t i : due) seqs.push_back(invokes_[i].seq);
  for (uint64_t seq : seqs) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const Invoke& v) { return v.seq == seq; });
    // A handler earlier in this pass may have cancelled this call.
    if (it == invokes_.end() || it->cancelled) continue;
    Component* owner = it->owner;
    const Name op = it->operation;
    if (it->repeat > 0.0f) {
      // Steps from the due time, not from now, so late frames cause no drift. A call runs at most
      // once per pass: due at 2.0 with repeat 0.5 and now 3.1, it runs once and moves to 2.5 for
      // the next pass.
      it->at += it->repeat;
    } else {
      // Set before the handler runs, so isInvoking() no longer counts this call and the handler
      // can schedule the operation afresh.
      it->cancelled = true;
    }
    if (const MessageHandler* h = owner->type().message(op)) (*h)(*owner, Value{});
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return i.cancelled; }),
                 invokes_.end());
}

}  // namespace engine
