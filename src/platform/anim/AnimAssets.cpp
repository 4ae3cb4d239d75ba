// Loading animation content through the engine's asset cache.
#include "platform/anim/AnimGraph.h"
#include "platform/anim/ClipSet.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {
nlohmann::json readJson(const std::string& path, Engine& engine) {
    // The read sits outside the try, so whatever readText throws passes through unchanged; only a
    // syntax error is turned into a ContentError naming the file.
    const std::string text = engine.assets().readText(path);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path + ": not valid JSON: " + e.what());
    }
}

// Hooks are made per animator later; making one now proves the type exists and its fields load.
void checkHooks(const AnimGraph& graph, Engine& engine) {
    for (const AnimStateDef& s : graph.states()) {
        for (const AnimHookDef& h : s.hooks) {
            const std::string where = graph.source() + ": state '" + s.name.str() + "': hook '" + h.type + "'";
            const StateHookRegistry::Factory* make = StateHookRegistry::find(h.type);
            if (!make)
                throw ContentError(where + ": no such hook type");
            // The hook made here is dropped at once; the call matters only for whether it
            // succeeds, and the context carries graph, state and hook type for its messages.
            LoadContext ctx(engine, where);
            (*make)(h.fields, ctx);
        }
    }
}
} // namespace

std::shared_ptr<ClipSet> ClipSet::loadAsset(const std::string& path, Engine& engine) {
    return parse(readJson(path, engine), path);
}

std::shared_ptr<AnimGraph> AnimGraph::loadAsset(const std::string& path, Engine& engine) {
    const nlohmann::json json = readJson(path, engine);
    std::shared_ptr<const ClipSet> clips;
    // A root that is not an object skips this block and is left for parse to reject. Without a
    // clip file, clips stays null and parse accepts clip names unchecked.
    if (json.is_object() && json.contains("clips")) {
        if (!json.at("clips").is_string())
            throw ContentError(path + ": field 'clips' must be the path of a clip file");
        try {
            clips = engine.assets().get<ClipSet>(json.at("clips").get<std::string>());
        } catch (const ContentError& e) {
            throw ContentError(path + ": clips: " + e.what());
        }
    }
    auto graph = parse(json, path, clips);
    // parse stores hook types as plain text, so a graph built by calling parse directly has had no
    // hook checked; a failure here keeps the graph from being returned.
    checkHooks(*graph, engine);
    return graph;
}

} // namespace engine
