/*
 * Advances the registered animators, then the clip players, once per animation step by the clock's
 * delta time. The lists hold plain pointers and own nothing, so an item has to remove itself
 * before it is destroyed.
 */
#include "platform/anim/AnimationModule.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Removal only blanks the slot: the list may be mid-iteration.
template <class T>
void blank(std::vector<T*>& list, T* item) {
    std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
}

template <class T>
void advanceAll(std::vector<T*>& list, float dt) {
    // The size is read on each turn and items are reached by index, because an advance may add
    // items and reallocate the list. Blanked slots are skipped and swept out only after the pass.
    for (size_t i = 0; i < list.size(); ++i)
        if (T* item = list[i])
            item->advance(dt);
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}
} // namespace

AnimationModule::~AnimationModule() = default;

AnimationModule& AnimationModule::current() { return Engine::current().module<AnimationModule>(); }

void AnimationModule::add(Animator* animator) { addOnce(animators_, animator); }
void AnimationModule::remove(Animator* animator) { blank(animators_, animator); }
void AnimationModule::add(ClipPlayer* player) { addOnce(players_, player); }
void AnimationModule::remove(ClipPlayer* player) { blank(players_, player); }

void AnimationModule::animationStep() {
    const float dt = engine_.clock().deltaTime();
    advanceAll(animators_, dt);
    advanceAll(players_, dt);
}

} // namespace engine
