/*
 * Turns the JSON description of an animation controller into an AnimGraph, checking it as it
 * reads. The stages run in a fixed order: parameters, state names, state bodies, any-state
 * transitions, default state and bones. Later stages resolve names to indices in the vectors
 * filled by earlier ones. GraphReader does that resolving for transitions and conditions, while
 * AnimGraph::parse handles the rest. A rejected field ends the load through AnimJson's fail, so a
 * graph is returned only once every stage has passed.
 */
#include "platform/anim/AnimGraph.h"

#include "platform/anim/AnimJson.h"
#include "platform/anim/ClipSet.h"

namespace engine {

namespace {

// No value follows the final fail, so this relies on fail never returning; parseMode does the
// same.
AnimParamType parseType(const AnimJson& in, const std::string& text) {
    if (text == "float") return AnimParamType::Float;
    if (text == "int") return AnimParamType::Int;
    if (text == "bool") return AnimParamType::Bool;
    if (text == "trigger") return AnimParamType::Trigger;
    in.fail("field 'type' must be float, int, bool or trigger, not '" + text + "'");
}

AnimConditionMode parseMode(const AnimJson& in, const std::string& text) {
    if (text == "greater") return AnimConditionMode::Greater;
    if (text == "less") return AnimConditionMode::Less;
    if (text == "equals") return AnimConditionMode::Equals;
    if (text == "notEqual") return AnimConditionMode::NotEqual;
    if (text == "if") return AnimConditionMode::If;
    if (text == "ifNot") return AnimConditionMode::IfNot;
    in.fail("field 'mode' must be greater, less, equals, notEqual, if or ifNot, not '" + text + "'");
}

// Borrows the graph under construction, so it must not outlive the parse call that creates it. Its
// vectors have to be filled before any transition is read.
struct GraphReader {
    AnimGraph& graph;
    std::vector<AnimParamDef>& params;
    std::vector<AnimStateDef>& states;

    // A linear search is enough at load time. The first match is the only one, since parse rejects
    // duplicate parameter names.
    int paramIndex(const AnimJson& in, const std::string& name) const {
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == Name(name))
                return static_cast<int>(i);
        in.fail("unknown parameter '" + name + "'");
    }

    // Turns the -1 of AnimGraph::stateIndex into a load failure, so stored targets are valid
    // indices. AnimGraphState indexes the state list with them without checking again.
    int stateIndex(const AnimJson& in, const std::string& name) const {
        const int i = graph.stateIndex(Name(name));
        if (i < 0)
            in.fail("unknown state '" + name + "'");
        return i;
    }

    AnimCondition condition(const AnimJson& in) const {
        in.expectObject();
        in.allowOnly({"parameter", "mode", "value"});
        AnimCondition c;
        c.parameter = paramIndex(in, in.string("parameter"));
        c.mode = parseMode(in, in.string("mode"));
        // The index needs no range check, because paramIndex has already failed on an unknown
        // name.
        const AnimParamType type = params[static_cast<size_t>(c.parameter)].type;
        // The kind of test and the kind of parameter must agree. For example, "greater" on a bool
        // gives flag false and flagType true, so the condition is rejected.
        const bool flag = c.mode == AnimConditionMode::If || c.mode == AnimConditionMode::IfNot;
        const bool flagType = type == AnimParamType::Bool || type == AnimParamType::Trigger;
        if (flag != flagType)
            in.fail(flag ? "'if'/'ifNot' need a bool or trigger parameter"
                         : "comparisons need a float or int parameter");
        if (type == AnimParamType::Trigger && c.mode == AnimConditionMode::IfNot)
            in.fail("a trigger can only be tested with 'if'");
        // Exact equality on a continuously changing float would rarely hold, so equals and
        // notEqual are left to int parameters.
        if (type == AnimParamType::Float &&
            (c.mode == AnimConditionMode::Equals || c.mode == AnimConditionMode::NotEqual))
            in.fail("float parameters are compared with greater or less only");
        // "value" is read only for comparisons; if and ifNot test against zero and never look at
        // the threshold.
        if (!flag)
            c.threshold = in.number("value");
        return c;
    }

    AnimTransition transition(const AnimJson& in, bool anyState) const {
        in.expectObject();
        in.allowOnly({"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
        AnimTransition t;
        t.target = stateIndex(in, in.string("to"));
        if (in.has("conditions")) {
            const AnimJson list = in.child("conditions", "conditions");
            list.expectArray();
            for (size_t i = 0; i < list.node().size(); ++i)
                t.conditions.push_back(condition(list.element(i, "condition " + std::to_string(i))));
        }
        // Presence of the key decides, not its value: without it, exitTime still holds 1 but is
        // ignored. Values above 1 are accepted, so 2.5 on a looping state waits for two and a half
        // loops.
        t.hasExitTime = in.has("exitTime");
        t.exitTime = in.number("exitTime", 1.0f);
        if (t.hasExitTime && t.exitTime < 0.0f)
            in.fail("field 'exitTime' must not be negative");
        // Zero is allowed and means a cut: AnimGraphState::begin then completes the transition at
        // once.
        t.duration = in.number("duration", 0.0f);
        if (t.duration < 0.0f)
            in.fail("field 'duration' must not be negative");
        t.canTransitionToSelf = in.boolean("canTransitionToSelf", true);
        // Tests for the key itself, so even an explicit true is rejected on a state's own
        // transition.
        if (!anyState && in.has("canTransitionToSelf"))
            in.fail("'canTransitionToSelf' belongs to any-state transitions");
        // Without either it would fire on every frame; such content is a mistake.
        if (t.conditions.empty() && !t.hasExitTime)
            in.fail("a transition needs conditions or an exit time");
        return t;
    }
};

} // namespace

// Also used while parse is still filling states_, where -1 means the name is free.
int AnimGraph::stateIndex(Name name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimGraph> AnimGraph::parse(const nlohmann::json& json, const std::string& source,
                                            std::shared_ptr<const ClipSet> clips) {
    // The graph is built through a non-const pointer and handed out only at the end, so a failed
    // load leaves no half-built graph with the caller.
    auto g = std::make_shared<AnimGraph>();
    g->source_ = source;
    g->clips_ = std::move(clips);
    const AnimJson root(json, source);
    root.expectObject();
    // "clips" is accepted here but not read, since the clip set arrives as an argument.
    root.allowOnly({"clips", "parameters", "defaultState", "states", "anyState", "bones"});

    if (root.has("parameters")) {
        const AnimJson list = root.child("parameters", "parameters");
        list.expectArray();
        for (size_t i = 0; i < list.node().size(); ++i) {
            const AnimJson p = list.element(i, "parameter " + std::to_string(i));
            p.expectObject();
            p.allowOnly({"name", "type", "default"});
            AnimParamDef def{Name(p.string("name")), parseType(p, p.string("type")), 0.0f};
            if (p.has("default")) {
                const auto& d = p.node().at("default");
                if (!d.is_number() && !d.is_boolean())
                    p.fail("field 'default' must be a number or true/false");
                // Parameter values are stored as floats whatever their type, so a default of true
                // becomes 1 and false becomes 0.
                def.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            // Runs before the push, otherwise the new parameter would collide with itself.
            for (const AnimParamDef& other : g->parameters_)
                if (other.name == def.name)
                    p.fail("parameter '" + def.name.str() + "' is declared twice");
            g->parameters_.push_back(def);
        }
    }

    // States first (names only), so transitions may point forward.
    const AnimJson stateList = root.child("states", "states");
    stateList.expectArray();
    if (stateList.node().empty())
        root.fail("a graph needs at least one state");
    for (size_t i = 0; i < stateList.node().size(); ++i) {
        const AnimJson s = stateList.element(i, "state " + std::to_string(i));
        s.expectObject();
        AnimStateDef def;
        def.name = Name(s.string("name"));
        if (g->stateIndex(def.name) >= 0)
            s.fail("state '" + def.name.str() + "' is declared twice");
        g->states_.push_back(def);
    }

    // Created only after both lists are complete, because its lookups search them by name.
    GraphReader reader{*g, g->parameters_, g->states_};
    for (size_t i = 0; i < stateList.node().size(); ++i) {
        // This reference stays valid because no state is added to the vector during this loop.
        AnimStateDef& def = g->states_[i];
        // Labels errors with the state's name instead of its index, which is possible now that the
        // names are known.
        const AnimJson s(stateList.node()[i], source + ": state '" + def.name.str() + "'");
        s.allowOnly({"name", "clip", "speed", "speedParameter", "loop", "length", "hooks", "transitions"});
        def.clip = s.string("clip", "");
        def.speed = s.number("speed", 1.0f);
        if (s.has("speedParameter")) {
            const std::string param = s.string("speedParameter");
            for (size_t p = 0; p < g->parameters_.size(); ++p)
                if (g->parameters_[p].name == Name(param))
                    def.speedParameter = static_cast<int>(p);
            // A name without a match leaves speedParameter at -1. That is tested first, so the
            // index into parameters_ is in range when the type is checked.
            if (def.speedParameter < 0 || g->parameters_[static_cast<size_t>(def.speedParameter)].type != AnimParamType::Float)
                s.fail("field 'speedParameter': '" + param + "' is not a float parameter");
        }
        // Stays null when the state names no clip or no clip set was given; in the latter case the
        // clip name goes unchecked.
        const AnimClip* clip = nullptr;
        if (!def.clip.empty() && g->clips_) {
            clip = g->clips_->find(def.clip);
            if (!clip)
                s.fail("clip '" + def.clip + "' is not in " + g->clips_->source());
        }
        // A borrowed pointer, kept alive by the graph's own share of clips_.
        def.clipData = clip;
        // The state's own fields win over the clip's. With neither, the state does not loop and
        // lasts 1 second.
        def.loop = s.boolean("loop", clip ? clip->loop() : false);
        def.length = s.number("length", clip ? clip->length() : 1.0f);
        // AnimGraphState divides by this length, so zero must never get through. The negated form
        // would also catch a NaN.
        if (!(def.length > 0.0f))
            s.fail("field 'length' must be positive");
        if (s.has("hooks")) {
            const AnimJson list = s.child("hooks", "hooks");
            list.expectArray();
            for (size_t h = 0; h < list.node().size(); ++h) {
                const AnimJson hj = list.element(h, "hook " + std::to_string(h));
                hj.expectObject();
                hj.allowOnly({"type", "fields"});
                // Hook fields start as an empty object, so a hook without "fields" still carries
                // an object and not a JSON null.
                AnimHookDef hook{hj.string("type"), nlohmann::json::object()};
                if (hj.has("fields")) {
                    if (!hj.node().at("fields").is_object())
                        hj.fail("field 'fields' must be an object");
                    hook.fields = hj.node().at("fields");
                }
                def.hooks.push_back(std::move(hook));
            }
        }
        if (s.has("transitions")) {
            const AnimJson list = s.child("transitions", "transitions");
            list.expectArray();
            // Order is kept, and it matters: AnimGraphState takes the first transition that can
            // fire.
            for (size_t t = 0; t < list.node().size(); ++t)
                def.transitions.push_back(reader.transition(list.element(t, "transition " + std::to_string(t)), false));
        }
    }

    if (root.has("anyState")) {
        const AnimJson list = root.child("anyState", "anyState");
        list.expectArray();
        for (size_t t = 0; t < list.node().size(); ++t)
            g->anyState_.push_back(reader.transition(list.element(t, "transition " + std::to_string(t)), true));
    }

    const std::string first = g->states_.front().name.str();
    // The first state's name goes through the same lookup as an explicit one and resolves to index
    // 0. Calling front() is valid because an empty state list was rejected above.
    g->defaultState_ = reader.stateIndex(root, root.string("defaultState", first));

    if (root.has("bones")) {
        const AnimJson bones = root.child("bones", "bones");
        bones.expectObject();
        bones.allowOnly({"hips", "chest", "head"});
        // Each default is the member's present value, so giving only "head" leaves the hips and
        // chest names as they were.
        g->hips_ = bones.string("hips", g->hips_);
        g->chest_ = bones.string("chest", g->chest_);
        g->head_ = bones.string("head", g->head_);
    }
    return g;
}

} // namespace engine
