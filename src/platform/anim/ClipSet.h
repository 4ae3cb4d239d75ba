#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimClip.h"

namespace engine {

class Engine;

// The clips of one content file, by name:
//   {"clips": [{"name": "fire", "length": 0.1, "loop": false, "tracks": [
//      {"bone": "Slide", "channel": "position|rotation|scale", "keys": [[t, x, y, z], ...]}]}]}
// Bones are object names in the rig; rotation keys are Euler degrees.
class ClipSet {
public:
    // Parses a clip file; `source` names it in errors. Throws ContentError.
    static std::shared_ptr<ClipSet> parse(const nlohmann::json& json, const std::string& source);
    // Asset loader: a content-relative path such as "anim/clips/rifle.json".
    static std::shared_ptr<ClipSet> loadAsset(const std::string& path, Engine& engine);

    // The clip called `name`, or nullptr.
    const AnimClip* find(const std::string& name) const;
    const std::vector<AnimClip>& clips() const { return clips_; }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::vector<AnimClip> clips_;
};

} // namespace engine
