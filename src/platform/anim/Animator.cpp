/*
 * Runs an animation graph for one object and turns its result into part transforms and callbacks.
 * Each frame advance gathers time, undoes the previous look-at, steps the graph with this object
 * as its listener, poses the rig, runs the move and IK callbacks and last bends the head. The
 * graph calls the hook methods back during a step, so stepping_ holds a requested swap until the
 * step is over. Graph state, hooks and rig binding are rebuilt together whenever the controller is
 * swapped.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

GF_REGISTER_COMPONENT(Animator, "Animator");

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("applyRootMotion", &Animator::applyRootMotion);
}

void Animator::awake() { rebuild(); }

void Animator::onEnable() {
    AnimationModule::current().add(this);
    registered_ = true;
}

// The module is looked up here rather than created: during shutdown the engine or the module may
// already be gone, and then there is nothing to unregister from.
void Animator::onDisable() {
    if (Engine* e = Engine::currentOrNull())
        if (AnimationModule* m = e->findModule<AnimationModule>())
            m->remove(this);
    registered_ = false;
}

// The module holds raw pointers, so an animator destroyed while still registered has to take
// itself off the list.
Animator::~Animator() {
    if (registered_)
        onDisable();
}

// Drops what belonged to the previous graph first, so a null controller leaves neither state nor
// hooks. hooks_ is indexed by graph state, and a state without hooks keeps an empty list. An
// unknown hook type or a bad field is logged and costs only that hook.
void Animator::rebuild() {
    hooks_.clear();
    state_.reset();
    reported_.clear();
    lookedHead_ = nullptr;
    rig_.bind(transform());
    const std::shared_ptr<AnimGraph>& graph = controller.asset;
    if (!graph)
        return;
    state_ = std::make_unique<AnimGraphState>(graph);
    hooks_.resize(graph->states().size());
    for (size_t s = 0; s < graph->states().size(); ++s) {
        for (const AnimHookDef& def : graph->states()[s].hooks) {
            const StateHookRegistry::Factory* make = StateHookRegistry::find(def.type);
            if (!make) {
                Log::error(graph->source() + ": state hook '" + def.type + "' is not a known hook type");
                continue;
            }
            try {
                LoadContext ctx(Engine::current(), graph->source());
                hooks_[s].push_back((*make)(def.fields, ctx));
            } catch (const ContentError& e) {
                Log::error(e.what());
            }
        }
    }
}

void Animator::setRuntimeAnimatorController(std::shared_ptr<AnimGraph> graph) {
    if (stepping_) {
        swapPending_ = true;
        pendingGraph_ = std::move(graph);
        return;
    }
    applySwap(std::move(graph));
}

// The exits run while the old graph state and its hooks still exist, since rebuild destroys both.
void Animator::applySwap(std::shared_ptr<AnimGraph> graph) {
    if (state_) {
        stepping_ = true; // a hook swapping again from its exit waits like any other
        state_->exitAll(this);
        stepping_ = false;
    }
    controller.path = graph ? graph->source() : std::string();
    controller.asset = std::move(graph);
    rebuild();
}

// The set is keyed by name alone, so a second kind of misuse of the same name stays silent until
// rebuild clears the set.
bool Animator::report(bool ok, Name name) const {
    if (ok || reported_.count(name))
        return ok;
    reported_.insert(name);
    const std::string where = "animator on '" + gameObject()->name() + "'";
    if (!state_)
        Log::warning(where + ": no controller, parameter '" + name.str() + "' ignored");
    else
        Log::warning(where + ": " + state_->graph()->source() + " has no parameter '" + name.str() +
                     "' of that type");
    return ok;
}

void Animator::setFloat(Name name, float value) { report(state_ && state_->parameters().setFloat(name, value), name); }
void Animator::setFloat(Name name, float value, float dampTime, float deltaTime) {
    report(state_ && state_->parameters().setFloat(name, value, dampTime, deltaTime), name);
}
void Animator::setInt(Name name, int value) { report(state_ && state_->parameters().setInt(name, value), name); }
void Animator::setBool(Name name, bool value) { report(state_ && state_->parameters().setBool(name, value), name); }
void Animator::setTrigger(Name name) { report(state_ && state_->parameters().setTrigger(name), name); }
void Animator::resetTrigger(Name name) { report(state_ && state_->parameters().resetTrigger(name), name); }

float Animator::getFloat(Name name) const {
    // An empty optional equals no type, so an unknown name is reported just like one of another
    // type.
    report(state_ && state_->parameters().typeOf(name) == AnimParamType::Float, name);
    return state_ ? state_->parameters().getFloat(name) : 0.0f;
}
int Animator::getInt(Name name) const {
    report(state_ && state_->parameters().typeOf(name) == AnimParamType::Int, name);
    return state_ ? state_->parameters().getInt(name) : 0;
}
bool Animator::getBool(Name name) const {
    const auto type = state_ ? state_->parameters().typeOf(name) : std::nullopt;
    report(type == AnimParamType::Bool || type == AnimParamType::Trigger, name);
    return state_ ? state_->parameters().getBool(name) : false;
}

// A negative index means no state and gives a default info, whose empty name matches nothing in
// isName. The time is filled in only for the current or next state and otherwise stays 0.
AnimStateInfo Animator::infoFor(int state) const {
    AnimStateInfo info;
    if (!state_ || state < 0)
        return info;
    const AnimStateDef& def = state_->graph()->states()[static_cast<size_t>(state)];
    info.name = def.name;
    info.length = def.length;
    info.speed = def.speed;
    info.loop = def.loop;
    if (state == state_->currentState())
        info.normalizedTime = state_->normalizedTime();
    else if (state == state_->nextState())
        info.normalizedTime = state_->nextNormalizedTime();
    return info;
}

AnimStateInfo Animator::currentStateInfo(int) const { return state_ ? infoFor(state_->currentState()) : AnimStateInfo{}; }
AnimStateInfo Animator::nextStateInfo(int) const { return state_ ? infoFor(state_->nextState()) : AnimStateInfo{}; }
bool Animator::isInTransition(int) const { return state_ && state_->inTransition(); }
bool Animator::isName(Name state) const { return state_ && state_->isName(state); }
float Animator::normalizedTime() const { return state_ ? state_->normalizedTime() : 0.0f; }

void Animator::setLookAtWeight(float weight) { lookAtWeight_ = std::isfinite(weight) ? math::clamp01(weight) : 0.0f; }

Transform* Animator::getBoneTransform(HumanBone bone) {
    const AnimGraph* g = controller.get();
    // Without a controller, the bone names of a default-built graph are used, so the lookup still
    // works.
    static const AnimGraph defaults;
    const AnimGraph& names = g ? *g : defaults;
    switch (bone) {
    case HumanBone::Hips: return rig_.find(Name(names.hipsBone()));
    case HumanBone::Chest: return rig_.find(Name(names.chestBone()));
    case HumanBone::Head: return rig_.find(Name(names.headBone()));
    }
    return nullptr;
}

// The info is taken once, before the first hook runs, so all hooks of the state get the same
// values. A swap requested by a hook waits while stepping_ is set, which keeps hooks_ from being
// cleared under this loop.
template <class F>
void Animator::forEachHook(int state, F&& f) {
    if (state < 0 || static_cast<size_t>(state) >= hooks_.size())
        return;
    const AnimStateInfo info = infoFor(state);
    for (auto& hook : hooks_[static_cast<size_t>(state)])
        f(*hook, info);
}

void Animator::onStateEnter(int state) {
    forEachHook(state, [&](StateMachineBehaviour& h, const AnimStateInfo& i) { h.onStateEnter(*this, i, 0); });
}
void Animator::onStateUpdate(int state) {
    forEachHook(state, [&](StateMachineBehaviour& h, const AnimStateInfo& i) { h.onStateUpdate(*this, i, 0); });
}
void Animator::onStateExit(int state) {
    forEachHook(state, [&](StateMachineBehaviour& h, const AnimStateInfo& i) { h.onStateExit(*this, i, 0); });
}

void Animator::onClipEvent(Name name) { gameObject()->sendMessageUpwards(name); }

void Animator::applyLookAt() {
    if (!(lookAtWeight_ > 0.0f))
        return;
    Transform* head = getBoneTransform(HumanBone::Head);
    if (!head)
        return;
    const Vec3 to = lookAtPosition_ - head->position();
    // A target at the head itself has no direction, and normalizing a zero vector would put NaN
    // into the rotation.
    if (glm::length(to) < 1e-4f)
        return;
    lookedHead_ = head;
    headBase_ = head->localRotation();
    head->setRotation(math::slerp(head->rotation(), math::lookRotation(glm::normalize(to)), lookAtWeight_));
}

// An unchanged interval returns early, so calling this every frame does not restart the count. The
// phase is wrapped into 0 to frames - 1, negative values included: with 3 frames, phase -1 becomes
// 2 and the next advance steps, while phase 0 steps on the third.
void Animator::setUpdateInterval(int frames, int phase) {
    frames = std::max(1, frames);
    if (frames == interval_)
        return;
    interval_ = frames;
    waited_ = ((phase % frames) + frames) % frames;
}

void Animator::advance(float dt) {
    if (!state_)
        return;
    // With interval 3 and dt 0.016, two calls only gather and the third steps by 0.048. The
    // waiting calls leave pose and look-at as they are.
    if (interval_ > 1) {
        gathered_ += dt;
        if (++waited_ < interval_)
            return;
        dt = gathered_;
        gathered_ = 0.0f;
        waited_ = 0;
    }
    // Last frame's look-at bent the head on top of the pose; start from the pose again.
    if (lookedHead_) {
        // A clip may leave the head's rotation unset, and the bends would then add up from step to
        // step.
        lookedHead_->setLocalRotation(headBase_);
        lookedHead_ = nullptr;
    }
    stepping_ = true;
    state_->step(dt, this);
    stepping_ = false;
    if (swapPending_) {
        swapPending_ = false;
        applySwap(std::move(pendingGraph_));
        pendingGraph_.reset();
    }
    if (!state_)
        return;
    state_->samplePose(pose_);
    rig_.apply(pose_);

    GameObject* go = gameObject();
    // By index and bounds-checked each time: a callback may add components.
    for (size_t i = 0; i < go->components().size(); ++i)
        if (Component* c = go->components()[i].get(); c->enabled())
            c->onAnimatorMove();
    // Cleared between the two passes, so a weight set in onAnimatorMove is lost and only one set
    // during onAnimatorIK reaches applyLookAt.
    lookAtWeight_ = 0.0f;
    for (size_t i = 0; i < go->components().size(); ++i)
        if (Component* c = go->components()[i].get(); c->enabled())
            c->onAnimatorIK(0);
    applyLookAt();
}

} // namespace engine
