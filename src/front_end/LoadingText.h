#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"

/// The start-up scene's loader: loads, in the background, the menu or the level that the
/// command line asked for, and shows the load's progress on `loadingSlider`.
class LoadingText : public engine::Component {
 public:
  engine::Ref<engine::Slider> loadingSlider;

  static void reflect(engine::TypeBuilder<LoadingText>& t);
  void onEnable() override;
  void update() override;

 private:
  std::shared_ptr<engine::AsyncLoad> load_;
};
