#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimGraph.h"
#include "platform/anim/AnimGraphListener.h"
#include "platform/anim/ClipSet.h"

namespace animtest {

// Two rig parts keyed by three clips: a swinging arm, a bobbing body and a one-second attack.
inline const char* kClips = R"({"clips": [
  {"name": "idle", "loop": true, "tracks": [
    {"bone": "Body", "channel": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0], [2, 0, 0, 0]]}]},
  {"name": "walk", "length": 1.0, "loop": true, "tracks": [
    {"bone": "Arm", "channel": "rotation", "keys": [[0, 0, 0, 0], [1, 90, 0, 0]]},
    {"bone": "Body", "channel": "position", "keys": [[0, 0, 2, 0]]}]},
  {"name": "attack", "tracks": [
    {"bone": "Arm", "channel": "scale", "keys": [[0, 1, 1, 1], [1, 3, 1, 1]]}]}
]})";

// A small controller in the shape gameplay uses: locomotion by a float, an attack by trigger
// that leaves by exit time, and a hit reaction reachable from any state.
inline const char* kGraph = R"({
  "parameters": [
    {"name": "Vertical", "type": "float"},
    {"name": "Attack", "type": "trigger"},
    {"name": "Eating", "type": "bool", "default": true},
    {"name": "HitID", "type": "int"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Vertical", "mode": "greater", "value": 0.5}], "duration": 0.25},
      {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]},
    {"name": "Walk", "clip": "walk", "speed": 2, "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Vertical", "mode": "less", "value": 0.5}], "duration": 0.25}]},
    {"name": "Attack", "clip": "attack", "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]},
    {"name": "Hit", "length": 0.5, "hooks": [{"type": "Recorder", "fields": {"tag": "hit"}}],
     "transitions": [{"to": "Idle", "exitTime": 1.0}]}
  ],
  "anyState": [
    {"to": "Hit", "conditions": [{"parameter": "HitID", "mode": "notEqual", "value": 0}], "canTransitionToSelf": false}
  ]
})";

inline std::shared_ptr<engine::ClipSet> clips() {
    return engine::ClipSet::parse(nlohmann::json::parse(kClips), "anim/clips/test.json");
}

inline std::shared_ptr<engine::AnimGraph> graph(const char* text = kGraph) {
    return engine::AnimGraph::parse(nlohmann::json::parse(text), "anim/test.json", clips());
}

// Records state events as "enter Idle", "update Walk", ... in order.
class Recorder : public engine::AnimGraphListener {
public:
    explicit Recorder(const engine::AnimGraph& g) : graph_(g) {}
    void onStateEnter(int s) override { events.push_back("enter " + name(s)); }
    void onStateUpdate(int s) override { events.push_back("update " + name(s)); }
    void onStateExit(int s) override { events.push_back("exit " + name(s)); }
    std::vector<std::string> events;

private:
    std::string name(int s) const { return graph_.states()[static_cast<size_t>(s)].name.str(); }
    const engine::AnimGraph& graph_;
};

} // namespace animtest
