/*
 * Plays one AnimGraph. Each step() advances the active states' time, reports clip events, lands a
 * finished blend and then looks for a transition to begin. current_ is -1 until the first step,
 * and next_ is -1 except during a blend. Every blend ends in finishTransition(), which moves the
 * next state into the current slot, unless exitAll() drops it. samplePose() only reads this state,
 * so sampling never affects playback.
 */
#include "platform/anim/AnimGraphState.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimClip.h"
#include "platform/anim/ClipSet.h"

namespace engine {

// The body must use graph_, since the argument has been moved from. The graph must not be null.
AnimGraphState::AnimGraphState(std::shared_ptr<const AnimGraph> graph) : graph_(std::move(graph)) {
    params_.reset(graph_->parameters());
}

const AnimStateDef* AnimGraphState::currentDef() const {
    return current_ >= 0 ? &graph_->states()[static_cast<size_t>(current_)] : nullptr;
}

bool AnimGraphState::isName(Name name) const {
    const AnimStateDef* s = currentDef();
    return s && s->name == name;
}

float AnimGraphState::lengthOf(int state) const { return graph_->states()[static_cast<size_t>(state)].length; }
// The parameter scales the state's speed and cannot reverse it. With speed 1.5, a scale of 2 gives
// 3, a scale of -1 gives 0, and a NaN or infinite scale leaves 1.5.
float AnimGraphState::speedOf(int state) const {
    const AnimStateDef& def = graph_->states()[static_cast<size_t>(state)];
    if (def.speedParameter < 0)
        return def.speed;
    const float scale = params_.valueAt(def.speedParameter);
    return std::isfinite(scale) ? def.speed * std::max(scale, 0.0f) : def.speed;
}

// time_ is not wrapped, so 2.5 seconds in a 2 second state gives 1.25: one loop done and a quarter
// of the next.
float AnimGraphState::normalizedTime() const { return current_ >= 0 ? time_ / lengthOf(current_) : 0.0f; }

float AnimGraphState::nextNormalizedTime() const { return next_ >= 0 ? nextTime_ / lengthOf(next_) : 0.0f; }

// Looks ahead by dt because step() needs the progress before it has advanced blendElapsed_.
float AnimGraphState::transitionProgressAfter(float dt) const {
    if (next_ < 0)
        return 0.0f;
    return blendDuration_ > 0.0f ? math::clamp01((blendElapsed_ + dt) / blendDuration_) : 1.0f;
}

float AnimGraphState::transitionProgress() const {
    if (next_ < 0)
        return 0.0f;
    return blendDuration_ > 0.0f ? math::clamp01(blendElapsed_ / blendDuration_) : 1.0f;
}

// All conditions must hold. An empty list passes, which leaves the decision to the exit time.
bool AnimGraphState::conditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const float v = params_.valueAt(c.parameter);
        bool ok = false;
        switch (c.mode) {
        case AnimConditionMode::Greater: ok = v > c.threshold; break;
        case AnimConditionMode::Less: ok = v < c.threshold; break;
        case AnimConditionMode::Equals: ok = v == c.threshold; break;
        case AnimConditionMode::NotEqual: ok = v != c.threshold; break;
        case AnimConditionMode::If: ok = v != 0.0f; break;
        case AnimConditionMode::IfNot: ok = v == 0.0f; break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool AnimGraphState::exitTimeReached(const AnimTransition& t, float prevNorm, float norm) const {
    if (!t.hasExitTime)
        return true;
    const bool loop = graph_->states()[static_cast<size_t>(current_)].loop;
    // Here norm counts whole loops, so an exit time of 2 is met only after two full passes.
    if (!loop || t.exitTime >= 1.0f)
        return norm >= t.exitTime;
    // Below 1 on a looping state the exit point comes round once per loop; a step that wraps
    // past it counts too.
    const float frac = norm - std::floor(norm);
    // With exitTime 0.9, a step from 0.85 to 1.05 leaves frac at 0.05, but the floor rises from 0
    // to 1, so the exit point still counts as reached.
    return frac >= t.exitTime || std::floor(norm) > std::floor(prevNorm);
}

// Any-state transitions come before the state's own, and within each list the first match wins.
const AnimTransition* AnimGraphState::pickTransition(float prevNorm, float norm) const {
    // During a blend the target counts as the occupied state, so a transition barred from itself
    // cannot restart the state being blended in.
    const int occupied = next_ >= 0 ? next_ : current_;
    for (const AnimTransition& t : graph_->anyState()) {
        if (!t.canTransitionToSelf && t.target == occupied)
            continue;
        if (conditionsHold(t) && exitTimeReached(t, prevNorm, norm))
            return &t;
    }
    if (next_ >= 0)
        return nullptr; // a running blend is only interrupted from any state
    for (const AnimTransition& t : graph_->states()[static_cast<size_t>(current_)].transitions)
        if (conditionsHold(t) && exitTimeReached(t, prevNorm, norm))
            return &t;
    return nullptr;
}

// Needs a valid next_. The new state keeps the time it gathered while blending in, and the fields
// are updated before the listener hears of the exit.
void AnimGraphState::finishTransition(AnimGraphListener* listener) {
    const int old = current_;
    current_ = next_;
    time_ = nextTime_;
    next_ = -1;
    nextTime_ = blendElapsed_ = blendDuration_ = 0.0f;
    if (listener)
        listener->onStateExit(old);
}

void AnimGraphState::begin(const AnimTransition& t, AnimGraphListener* listener) {
    // Triggers are used up only when their transition is taken, not when merely tested. Clearing
    // them before the listener calls keeps one set from a callback from being wiped.
    for (const AnimCondition& c : t.conditions)
        if (c.mode == AnimConditionMode::If)
            params_.clearTrigger(c.parameter); // only triggers are cleared
    if (next_ >= 0)
        finishTransition(listener); // an interruption lands the running blend first
    next_ = t.target;
    nextTime_ = 0.0f;
    blendElapsed_ = 0.0f;
    blendDuration_ = t.duration;
    if (listener)
        listener->onStateEnter(next_);
    // A zero duration lands at once: the new state's enter is reported, then the old state's exit,
    // and no blend is left running.
    if (blendDuration_ <= 0.0f)
        finishTransition(listener);
}

void AnimGraphState::step(float dt, AnimGraphListener* listener) {
    // A bad dt becomes a zero step, so time never runs backwards but transitions are still
    // evaluated.
    if (!std::isfinite(dt) || dt < 0.0f)
        dt = 0.0f;
    int before = current_;
    if (!started_) {
        // The first step enters the default state; its time starts moving on the next one.
        started_ = true;
        current_ = graph_->defaultState();
        time_ = 0.0f;
        dt = 0.0f;
        // Marks that no state was active before, so the default state gets its enter without an
        // update in the same step.
        before = -1;
        if (listener)
            listener->onStateEnter(current_);
    }
    const int beforeNext = next_;
    // Taken before time moves, so exitTimeReached can see whether the step crossed a loop
    // boundary.
    const float prevNorm = normalizedTime();
    const float prevTime = time_;
    const float prevNextTime = nextTime_;
    time_ += dt * speedOf(current_);
    if (next_ >= 0)
        nextTime_ += dt * speedOf(next_);
    // Events come from whichever state leads the blend, so a cross-fade does not double them.
    if (listener) {
        // With a 0.4 second blend at 0.1 and a dt of 0.15, progress will be 0.625, so the next
        // state supplies the events.
        const bool nextLeads = next_ >= 0 && transitionProgressAfter(dt) >= 0.5f;
        const int leader = nextLeads ? next_ : current_;
        if (const AnimClip* clip = graph_->states()[static_cast<size_t>(leader)].clipData)
            clip->eventsBetween(nextLeads ? prevNextTime : prevTime, nextLeads ? nextTime_ : time_,
                                [&](Name name) { listener->onClipEvent(name); });
    }
    // Blend time runs on plain dt, unaffected by either state's speed.
    if (next_ >= 0) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_)
            finishTransition(listener);
    }
    // Runs after a finished blend has landed, so the new state's own transitions can already fire
    // in this step.
    if (const AnimTransition* t = pickTransition(prevNorm, normalizedTime()))
        begin(*t, listener);
    if (!listener)
        return;
    // Updates go to states that were active before this step and still are.
    auto stillActive = [&](int s) { return s >= 0 && (s == current_ || s == next_); };
    if (stillActive(before))
        listener->onStateUpdate(before);
    // The inequality prevents a second update when a state was blending into itself.
    if (beforeNext >= 0 && beforeNext != before && stillActive(beforeNext))
        listener->onStateUpdate(beforeNext);
}

// Exits are reported before the reset, incoming state first. Parameters keep their values, and a
// later step() enters the default state again.
void AnimGraphState::exitAll(AnimGraphListener* listener) {
    if (listener) {
        if (next_ >= 0)
            listener->onStateExit(next_);
        if (current_ >= 0)
            listener->onStateExit(current_);
    }
    started_ = false;
    current_ = next_ = -1;
    time_ = nextTime_ = blendElapsed_ = blendDuration_ = 0.0f;
}

void AnimGraphState::sampleState(int state, float time, AnimPose& pose) const {
    const AnimStateDef& s = graph_->states()[static_cast<size_t>(state)];
    if (s.clip.empty() || !graph_->clips())
        return;
    const AnimClip* clip = graph_->clips()->find(s.clip);
    if (!clip)
        return;
    // Maps state time onto the clip by fraction. At 5 seconds in a looping 4 second state, n goes
    // from 1.25 to 0.25, which samples a 2 second clip at 0.5. Without looping, the clip's end is
    // held.
    float n = time / s.length;
    n = s.loop ? n - std::floor(n) : math::clamp01(n);
    clip->sample(n * clip->length(), pose);
}

void AnimGraphState::samplePose(AnimPose& pose) const {
    pose.clear();
    if (current_ < 0)
        return;
    sampleState(current_, time_, pose);
    if (next_ >= 0) {
        // The incoming state is sampled into its own pose, so its values do not overwrite the
        // source's before the blend.
        AnimPose target;
        sampleState(next_, nextTime_, target);
        pose.blend(target, transitionProgress());
    }
}

} // namespace engine
