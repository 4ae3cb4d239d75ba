#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimGraph.h"
#include "platform/anim/AnimGraphListener.h"
#include "platform/anim/AnimGraphState.h"
#include "platform/anim/AnimStateInfo.h"
#include "platform/anim/HumanBone.h"
#include "platform/anim/RigBinding.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {

// Runs an animation graph on an object: parameters, the current state of layer 0, state hooks,
// clips posing the rig's named parts, then the move and IK callbacks to the object's components.
// It advances in the engine's animation phase by game time; a disabled animator holds its pose.
class Animator : public Component, private AnimGraphListener {
public:
    AssetRef<AnimGraph> controller;
    // Whether motion comes from the animation; clips of primitive rigs carry none, so it only
    // records the choice for gameplay that reads it.
    bool applyRootMotion = false;

    static void reflect(TypeBuilder<Animator>& t);

    // The graph in use (may be null).
    const std::shared_ptr<AnimGraph>& runtimeAnimatorController() const { return controller.asset; }
    // Swaps the whole graph: the active states' hooks exit, parameters start at the new graph's
    // defaults and its default state is entered at the next animation step. During a step the
    // swap waits for the step to finish.
    void setRuntimeAnimatorController(std::shared_ptr<AnimGraph> graph);

    // Parameters by name; unknown names and wrong types are reported once each and ignored.
    void setFloat(Name name, float value);
    void setFloat(Name name, float value, float dampTime, float deltaTime);
    float getFloat(Name name) const;
    void setInt(Name name, int value);
    int getInt(Name name) const;
    void setBool(Name name, bool value);
    bool getBool(Name name) const;
    void setTrigger(Name name);
    void resetTrigger(Name name);

    // The current state of layer 0 (the source while a transition runs).
    AnimStateInfo currentStateInfo(int layer = 0) const;
    // The state a running transition leads to (empty name when none).
    AnimStateInfo nextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    bool isName(Name state) const;
    float normalizedTime() const;

    // Head look-at for this frame, set from onAnimatorIK; the weight resets every step.
    void setLookAtPosition(const Vec3& position) { lookAtPosition_ = position; }
    void setLookAtWeight(float weight);
    const Vec3& lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }

    // The rig part playing a role, found by the graph's bone names; null when the rig lacks it.
    Transform* getBoneTransform(HumanBone bone);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~Animator() override;

    // Called by the animation module each frame with the frame's game time.
    void advance(float dt);
    // Steps the graph every `frames`th frame with the time gathered since (1, the default: every
    // frame), for characters too far off for the difference to show. `phase` spreads many
    // animators over the frames of one interval.
    void setUpdateInterval(int frames, int phase = 0);
    int updateInterval() const { return interval_; }

private:
    void rebuild();
    void applySwap(std::shared_ptr<AnimGraph> graph);
    void applyLookAt();
    AnimStateInfo infoFor(int state) const;
    bool report(bool ok, Name name) const;
    void onStateEnter(int state) override;
    void onStateUpdate(int state) override;
    void onStateExit(int state) override;
    // A clip event reaches the animator's object and its parents as a named message, so a
    // sound or damage component anywhere up the rig can take it.
    void onClipEvent(Name name) override;
    template <class F> void forEachHook(int state, F&& f);

    std::unique_ptr<AnimGraphState> state_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> hooks_;
    RigBinding rig_;
    AnimPose pose_;
    bool stepping_ = false;
    bool swapPending_ = false;
    std::shared_ptr<AnimGraph> pendingGraph_;
    Vec3 lookAtPosition_{0.0f};
    float lookAtWeight_ = 0.0f;
    Transform* lookedHead_ = nullptr;
    Quat headBase_{1.0f, 0.0f, 0.0f, 0.0f};
    bool registered_ = false;
    int interval_ = 1;
    int waited_ = 0;
    float gathered_ = 0.0f;
    mutable std::unordered_set<Name> reported_;
};

} // namespace engine
