/*
 * Starts a background scene load when enabled and copies its progress to a slider until it is
 * done.
 */
#include "front_end/LoadingText.h"

#include <algorithm>

#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"

void LoadingText::reflect(engine::TypeBuilder<LoadingText>& t) { t.field("loadingSlider", &LoadingText::loadingSlider); }

void LoadingText::onEnable() {
  engine::Engine& engine = engine::Engine::current();
  // Enabling again during a load keeps that load instead of starting a second one.
  if (!load_) load_ = engine.scenes().loadAsync(engine.module<StartupRoute>().nextScene);
}

void LoadingText::update() {
  if (!load_) return;
  // A background load stops at 0.9 until its scene takes over.
  if (loadingSlider) loadingSlider->value = std::clamp(load_->progress() / 0.9f, 0.0f, 1.0f);
  if (load_->isDone()) load_.reset();
}

GF_REGISTER_COMPONENT(LoadingText, "LoadingText");
