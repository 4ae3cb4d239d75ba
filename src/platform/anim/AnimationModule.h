#pragma once

#include <vector>

#include "platform/core/EngineModule.h"

namespace engine {

class Animator;
class ClipPlayer;
class Engine;

// Advances every enabled animator and clip player in the animation phase by the frame's game
// time (so time scale 0 holds them, and headless runs match windowed ones).
class AnimationModule : public EngineModule {
public:
    explicit AnimationModule(Engine& engine) : engine_(engine) {}
    ~AnimationModule() override;

    // The module of the current engine, created on first use.
    static AnimationModule& current();

    void animationStep() override;

    void add(Animator* animator);
    void remove(Animator* animator);
    void add(ClipPlayer* player);
    void remove(ClipPlayer* player);

private:
    Engine& engine_;
    std::vector<Animator*> animators_;
    std::vector<ClipPlayer*> players_;
};

} // namespace engine
