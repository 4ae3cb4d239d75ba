/*
 * Exercises coroutine routines and delayed named calls on one component, Waiter, whose routines
 * log a word when a wait ends. Tests start a routine, advance the engine by a set time or number
 * of frames and compare the log just before and just after the wait is due. The clock's time scale
 * tells game-time waits apart from real-time ones.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

class Waiter : public Component {
 public:
  std::vector<std::string> log;
  int ticks = 0;

  static void reflect(TypeBuilder<Waiter>& t) {
    // invoke and startRoutine by name look these strings up, so both a plain method and a routine
    // are registered.
    t.message("Tick", &Waiter::Tick).message("Countdown", &Waiter::Countdown);
  }

  Routine scaled(float s) {
    co_await wait(s);
    log.push_back("scaled");
  }
  Routine real(float s) {
    co_await waitRealtime(s);
    log.push_back("real");
  }
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) co_await nextFrame();
    log.push_back("frames");
  }
  Routine child() {
    log.push_back("child-start");
    co_await wait(0.5f);
    log.push_back("child-end");
  }
  Routine parent() {
    log.push_back("parent-start");
    co_await child();
    log.push_back("parent-end");
  }
  Routine Countdown() {
    co_await wait(1.0f);
    log.push_back("countdown");
  }
  void Tick() { ++ticks; }
};

class RoutineTest : public EngineFixture {
 protected:
  Waiter* waiter() {
    // Created on first use and then reused, so repeated waiter() calls within a test reach the
    // same component.
    if (!w_) w_ = create("Waiter")->addComponent<Waiter>();
    return w_;
  }
  Waiter* w_ = nullptr;
};

TEST_F(RoutineTest, ScaledWaitFollowsGameTimeAndStopsAtTimeScaleZero) {
  waiter()->startRoutine(waiter()->scaled(1.0f));
  seconds(0.9f);
  EXPECT_TRUE(waiter()->log.empty());
  engine().clock().setTimeScale(0.0f);
  // The wait has about 0.1 s of game time left; five stopped seconds use up none of it, and the
  // 0.15 s after the clock restarts finishes it.
  seconds(5.0f);
  EXPECT_TRUE(waiter()->log.empty());
  engine().clock().setTimeScale(1.0f);
  seconds(0.15f);
  EXPECT_EQ(waiter()->log, std::vector<std::string>{"scaled"});
}

TEST_F(RoutineTest, RealTimeWaitRunsWhilePlayIsStopped) {
  engine().clock().setTimeScale(0.0f);
  waiter()->startRoutine(waiter()->real(1.0f));
  seconds(0.9f);
  EXPECT_TRUE(waiter()->log.empty());
  seconds(0.15f);
  EXPECT_EQ(waiter()->log, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, HalfTimeScaleDoublesAScaledWait) {
  engine().clock().setTimeScale(0.5f);
  waiter()->startRoutine(waiter()->scaled(1.0f));
  // One game second at half speed takes 2 s, so the checks fall at 1.9 s and 2.1 s.
  seconds(1.9f);
  EXPECT_TRUE(waiter()->log.empty());
  seconds(0.2f);
  EXPECT_EQ(waiter()->log.size(), 1u);
}

TEST_F(RoutineTest, NextFrameWaitsOneFrameEachEvenWhenStopped) {
  engine().clock().setTimeScale(0.0f);
  waiter()->startRoutine(waiter()->frames(3));
  engine().runFrames(2);
  EXPECT_TRUE(waiter()->log.empty());
  engine().runFrames(1);
  EXPECT_EQ(waiter()->log, std::vector<std::string>{"frames"});
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
  waiter()->startRoutine(waiter()->parent());
  // No frame has run yet: startRoutine runs the body up to its first real wait, passing straight
  // through the awaited child.
  EXPECT_EQ(waiter()->log, (std::vector<std::string>{"parent-start", "child-start"}));
  seconds(0.6f);
  EXPECT_EQ(waiter()->log,
            (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndStopAllStopsThem) {
  waiter()->startRoutine(waiter()->scaled(0.5f));
  waiter()->gameObject()->setActive(false);
  // Switching the object back on does not revive the routine that deactivation stopped.
  waiter()->gameObject()->setActive(true);
  seconds(1.0f);
  EXPECT_TRUE(waiter()->log.empty());

  waiter()->startRoutine(waiter()->scaled(0.5f));
  const RoutineHandle h = waiter()->startRoutine(waiter()->real(0.5f));
  waiter()->stopRoutine(h);
  seconds(1.0f);
  // Both routines were due at 0.5 s, so a lone "scaled" shows that the handle stopped just its own
  // routine.
  EXPECT_EQ(waiter()->log, std::vector<std::string>{"scaled"});
  waiter()->startRoutine(waiter()->scaled(0.5f));
  waiter()->stopAllRoutines();
  seconds(1.0f);
  EXPECT_EQ(waiter()->log.size(), 1u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefusedWithAnError) {
  LogCapture capture(engine());
  waiter()->gameObject()->setActive(false);
  // Zero is the handle returned when nothing was started.
  EXPECT_EQ(waiter()->startRoutine(waiter()->scaled(0.1f)), 0u);
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
}

TEST_F(RoutineTest, DelayedNamedCallsFireCancelAndRepeat) {
  waiter()->invoke("Tick", 1.0f);
  EXPECT_TRUE(waiter()->isInvoking("Tick"));
  seconds(0.95f);
  EXPECT_EQ(waiter()->ticks, 0);
  seconds(0.1f);
  EXPECT_EQ(waiter()->ticks, 1);
  EXPECT_FALSE(waiter()->isInvoking("Tick"));

  waiter()->invoke("Tick", 0.5f);
  waiter()->cancelInvoke("Tick");
  seconds(1.0f);
  EXPECT_EQ(waiter()->ticks, 1);

  waiter()->invokeRepeating("Tick", 0.0f, 0.5f);
  // The extra 0.01 s makes sure the call due at 1.0 s falls inside the run.
  seconds(1.01f);
  // One tick is left over from the first part, so three repeats bring the count to 4.
  EXPECT_EQ(waiter()->ticks, 4);  // at 0, 0.5 and 1.0
  // Without a name, this cancels the component's pending calls, including repeating ones.
  waiter()->cancelInvoke();
  seconds(1.0f);
  EXPECT_EQ(waiter()->ticks, 4);
}

TEST_F(RoutineTest, NamedRoutineOperationStartsByName) {
  EXPECT_TRUE(waiter()->startRoutine(Name("Countdown")));
  seconds(1.05f);
  EXPECT_EQ(waiter()->log, std::vector<std::string>{"countdown"});
}

}  // namespace
}  // namespace engine::test
