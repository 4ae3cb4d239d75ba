#pragma once

#include <memory>

#include "platform/anim/AnimGraph.h"
#include "platform/anim/AnimGraphListener.h"
#include "platform/anim/AnimParameters.h"
#include "platform/anim/AnimPose.h"

namespace engine {

// One running instance of an AnimGraph: parameter values, the current state of layer 0, its
// time, and the blend toward the next state while a transition runs. Time only moves through
// step(), so it runs the same with or without a window.
class AnimGraphState {
public:
    explicit AnimGraphState(std::shared_ptr<const AnimGraph> graph);

    const std::shared_ptr<const AnimGraph>& graph() const { return graph_; }
    AnimParameters& parameters() { return params_; }
    const AnimParameters& parameters() const { return params_; }

    // Advances by `dt` seconds of game time: enters the default state on the first step, moves
    // state time, fires at most one transition, finishes blends. Events go to `listener` (may be
    // null). A step of 0 still evaluates transitions but moves no time.
    void step(float dt, AnimGraphListener* listener);
    // Calls exit for every active state and forgets them (before the graph is dropped).
    void exitAll(AnimGraphListener* listener);

    bool started() const { return started_; }
    // Current state (the source while a transition runs), -1 before the first step.
    int currentState() const { return current_; }
    const AnimStateDef* currentDef() const;
    // True when the current state of layer 0 is called `name`.
    bool isName(Name name) const;
    // Time in the current state / its length: the integer part counts completed loops.
    float normalizedTime() const;
    float stateTime() const { return time_; }
    bool inTransition() const { return next_ >= 0; }
    int nextState() const { return next_; }
    float nextNormalizedTime() const;
    // Progress of the running transition in [0, 1].
    float transitionProgress() const;

    // Samples the clips of the active states (blended during a transition) into `pose`.
    void samplePose(AnimPose& pose) const;

private:
    const AnimTransition* pickTransition(float prevNorm, float norm) const;
    bool conditionsHold(const AnimTransition& t) const;
    bool exitTimeReached(const AnimTransition& t, float prevNorm, float norm) const;
    void begin(const AnimTransition& t, AnimGraphListener* listener);
    void finishTransition(AnimGraphListener* listener);
    float lengthOf(int state) const;
    float speedOf(int state) const;
    float transitionProgressAfter(float dt) const;
    void sampleState(int state, float time, AnimPose& pose) const;

    std::shared_ptr<const AnimGraph> graph_;
    AnimParameters params_;
    bool started_ = false;
    int current_ = -1;
    float time_ = 0.0f;
    int next_ = -1;
    float nextTime_ = 0.0f;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

} // namespace engine
