#pragma once
#include <memory>
#include <random>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

enum class LoadingStatus {
  filling = 0,
  waitingAfterTarget = 1,
  waitingAfterFilled = 2,
  increasingRadius = 3,
  waitingAfterRadius = 4,
  shrinking = 5,
  waitingAfterShrinking = 6,
};

/// The start-up bar: fills in uneven steps, swells ("_Radius"), shrinks away ("_Globalopacity",
/// scale) and starts again, one step per physics tick, through its image's material.
class Loading : public engine::Component {
 public:
  engine::Ref<engine::Transform> loadingBar;
  engine::Ref<engine::GameObject> loadingBar_inner;
  float fillAmount = 0.05f;
  float fillSpeed = 0.05f;
  float targetReachedWaitTime = 0.5f;
  float barFilledWaitTime = 1.0f;
  float radiusSpeed = 0.05f;
  float radiusReachedWaitTime = 0.0f;
  float scaleSpeed = 0.05f;
  float scaleThreshold = 0.001f;
  float shrunkWaitTime = 2.0f;

  static void reflect(engine::TypeBuilder<Loading>& t);
  void start() override;
  void fixedUpdate() override;
  void onApplicationQuit() override;

  LoadingStatus status() const { return status_; }
  float fillPercentage() const { return fillPercentage_; }

 private:
  void fillStep(float now);
  void shrinkStep(float now);
  /// Moves on to `next` once more than `wait` seconds have passed since `since`.
  void waitThen(float now, float since, float wait, LoadingStatus next);
  void setFloat(const char* property, float value);
  void showInner(bool shown);
  void reset();

  std::shared_ptr<engine::Material> mat_;
  // Its own draws: how long the screen shows must not shift the game's seeded sequence.
  std::minstd_rand steps_{20240501u};
  float fillPercentage_ = 0.0f;
  LoadingStatus status_ = LoadingStatus::filling;
  bool targetReached_ = true;
  float target_ = 0.0f;
  float targetReachedTime_ = 0.0f;
  float barFilledTime_ = 0.0f;
  float radiusReachedTime_ = 0.0f;
  float radius_ = 0.0f;
  float initialRadius_ = 0.0f;
  float shrunkTime_ = 0.0f;
  engine::Vec3 initialScale_{1.0f};
  engine::Vec3 scale_{1.0f};
  float initialGlobalOpacity_ = 1.0f;
  float initialFillpercentage_ = 0.0f;
};
