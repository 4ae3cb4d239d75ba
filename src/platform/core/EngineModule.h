#pragma once

namespace engine {

class Engine;

/// A subsystem the frame loop drives (physics, navigation, animation, rendering, audio,
/// input, the store, services). Modules are created on first use by Engine::module<T>() or
/// installed by the app; each overrides only the phases it needs.
class EngineModule {
 public:
  virtual ~EngineModule() = default;

  /// Start of a frame, before the clocks advance: read input.
  virtual void beginFrame() {}
  /// Once per fixed step, after every fixedUpdate: step the simulation, deliver contacts.
  virtual void fixedStep() {}
  /// After updates and routines: move navigation agents.
  virtual void navigationStep() {}
  /// After navigation: advance animation graphs and clip players.
  virtual void animationStep() {}
  /// After lateUpdate: draw and mix.
  virtual void renderStep() {}
  /// After end-of-frame routines and destruction.
  virtual void endFrame() {}
  /// After a scene's objects are built and awake.
  virtual void sceneLoaded() {}
  /// Before the current scene's objects are destroyed.
  virtual void sceneUnloading() {}
};

}  // namespace engine
