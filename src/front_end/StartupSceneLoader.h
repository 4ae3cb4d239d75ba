#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

/// The start-up scene's loader: once the scene has run its first frame it loads, in the
/// background, the menu or the level that the command line asked for.
class StartupSceneLoader : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<StartupSceneLoader>& t);
  void start() override;

 private:
  std::shared_ptr<engine::AsyncLoad> load_;
};
