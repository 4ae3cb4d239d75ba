#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimParameters.h"
#include "platform/core/Name.h"

namespace engine {

class ClipSet;
class Engine;

enum class AnimConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimCondition {
    int parameter = -1; // index into the graph's parameters
    AnimConditionMode mode = AnimConditionMode::If;
    float threshold = 0.0f;
};

struct AnimTransition {
    int target = -1; // state index
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    float duration = 0.0f; // blend, seconds
    bool canTransitionToSelf = true; // any-state transitions only
};

// A hook attached to a state by its registered type name, with its content fields.
struct AnimHookDef {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

class AnimClip;

struct AnimStateDef {
    Name name;
    std::string clip; // empty: the state holds the pose
    const AnimClip* clipData = nullptr; // owned by the graph's clip set
    float speed = 1.0f;
    // Float parameter multiplying `speed` (-1: none), so a walk cycle keeps pace with its mover.
    int speedParameter = -1;
    bool loop = false;
    float length = 1.0f; // seconds at speed 1
    std::vector<AnimHookDef> hooks;
    std::vector<AnimTransition> transitions;
};

// An animation controller as content describes it (content/anim/*.json): parameters, states of
// layer 0, their transitions, any-state transitions, the clip file and the bone names. Loaded
// once and shared by every object that uses it; never changed after loading.
//
//   {"clips": "anim/clips/zombie.json",
//    "parameters": [{"name": "Vertical", "type": "float|int|bool|trigger", "default": 0}],
//    "defaultState": "Idle",                       (else the first state)
//    "states": [{"name": "Idle", "clip": "idle", "speed": 1, "speedParameter": "MoveScale",
//                "loop": true, "length": 2,
//                "hooks": [{"type": "ToggleZombieMotion", "fields": {...}}],
//                "transitions": [{"to": "Walk", "exitTime": 0.9, "duration": 0.25,
//                  "conditions": [{"parameter": "Vertical", "mode": "greater", "value": 0.5}]}]}],
//    "anyState": [{"to": "Hit", "conditions": [...], "canTransitionToSelf": false}],
//    "bones": {"hips": "mixamorig:Hips", "chest": "mixamorig:Spine2", "head": "mixamorig:Head"}}
//
// Modes: greater/less (float, int), equals/notEqual (int), if/ifNot (bool), if (trigger).
// Loop and length default to the clip's; exitTime is a normalised time of the source state and
// duration a blend in seconds. A transition needs conditions, an exit time or both.
class AnimGraph {
public:
    // Parses and validates a graph; `clips` (may be null) supplies clip lengths and is checked
    // against the states' clip names. Throws ContentError naming `source` and the bad field.
    static std::shared_ptr<AnimGraph> parse(const nlohmann::json& json, const std::string& source,
                                            std::shared_ptr<const ClipSet> clips);
    // Asset loader for a content-relative path ("anim/zombie.json"); loads the clip file it names.
    static std::shared_ptr<AnimGraph> loadAsset(const std::string& path, Engine& engine);

    const std::string& source() const { return source_; }
    const std::vector<AnimParamDef>& parameters() const { return parameters_; }
    const std::vector<AnimStateDef>& states() const { return states_; }
    const std::vector<AnimTransition>& anyState() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // Index of the state called `name`, or -1.
    int stateIndex(Name name) const;
    const std::shared_ptr<const ClipSet>& clips() const { return clips_; }
    // Object names of the rig's hips, chest and head.
    const std::string& hipsBone() const { return hips_; }
    const std::string& chestBone() const { return chest_; }
    const std::string& headBone() const { return head_; }

private:
    std::string source_;
    std::vector<AnimParamDef> parameters_;
    std::vector<AnimStateDef> states_;
    std::vector<AnimTransition> anyState_;
    int defaultState_ = 0;
    std::shared_ptr<const ClipSet> clips_;
    std::string hips_ = "mixamorig:Hips";
    std::string chest_ = "mixamorig:Spine2";
    std::string head_ = "mixamorig:Head";
};

} // namespace engine
