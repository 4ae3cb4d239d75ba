/*
 * Runs a looping progress animation as a state machine that fixedUpdate advances once per tick;
 * the fill follows random targets, not a real load. fillStep raises the fill with a pause at each
 * target, then the radius grows, the bar shrinks and fades, and reset begins the cycle again. Each
 * wait compares the clock with a time stored on entering it. start must run first, because it
 * records the values that reset and onApplicationQuit put back.
 */
#include "front_end/Loading.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void Loading::reflect(engine::TypeBuilder<Loading>& t) {
  t.field("loadingBar", &Loading::loadingBar)
      .field("loadingBar_inner", &Loading::loadingBar_inner)
      .field("fillAmount", &Loading::fillAmount)
      .field("fillSpeed", &Loading::fillSpeed)
      .field("targetReachedWaitTime", &Loading::targetReachedWaitTime)
      .field("barFilledWaitTime", &Loading::barFilledWaitTime)
      .field("radiusSpeed", &Loading::radiusSpeed)
      .field("radiusReachedWaitTime", &Loading::radiusReachedWaitTime)
      .field("scaleSpeed", &Loading::scaleSpeed)
      .field("scaleThreshold", &Loading::scaleThreshold)
      .field("shrunkWaitTime", &Loading::shrunkWaitTime);
}

void Loading::start() {
  showInner(true);
  if (auto* image = gameObject()->getComponent<engine::Image>()) mat_ = image->material.asset;
  if (mat_) {
    // Read before the first setFloat below, or the values to restore would be lost.
    initialFillpercentage_ = mat_->getFloat("_Fillpercentage");
    initialGlobalOpacity_ = mat_->getFloat("_Globalopacity");
    radius_ = initialRadius_ = mat_->getFloat("_Radius");
  }
  if (loadingBar) initialScale_ = scale_ = loadingBar->localScale();
  status_ = LoadingStatus::filling;
  setFloat("_Fillpercentage", fillPercentage_);
}

void Loading::fixedUpdate() {
  const float now = engine::Time::time();
  switch (status_) {
    case LoadingStatus::filling: fillStep(now); break;
    case LoadingStatus::waitingAfterTarget:
      waitThen(now, targetReachedTime_, targetReachedWaitTime, LoadingStatus::filling);
      break;
    case LoadingStatus::waitingAfterFilled:
      waitThen(now, barFilledTime_, barFilledWaitTime, LoadingStatus::increasingRadius);
      break;
    case LoadingStatus::increasingRadius:
      // A full radius is acted on one tick after it is reached, so the tick that writes 1 still
      // shows the inner object.
      if (radius_ >= 1.0f) {
        showInner(false);
        radiusReachedTime_ = now;
        status_ = LoadingStatus::waitingAfterRadius;
      } else {
        radius_ = std::clamp(radius_ + radiusSpeed, 0.0f, 1.0f);
        setFloat("_Radius", radius_);
      }
      break;
    case LoadingStatus::waitingAfterRadius:
      waitThen(now, radiusReachedTime_, radiusReachedWaitTime, LoadingStatus::shrinking);
      break;
    case LoadingStatus::shrinking: shrinkStep(now); break;
    case LoadingStatus::waitingAfterShrinking:
      if (now - shrunkTime_ > shrunkWaitTime) reset();
      break;
  }
}

void Loading::fillStep(float now) {
  if (fillPercentage_ >= 1.0f) {
    barFilledTime_ = now;
    status_ = LoadingStatus::waitingAfterFilled;
  } else if (targetReached_) {
    // With fillAmount 0.05 a step is 0.01 to 0.075: from 0.30, a draw of 1.0 gives the target
    // 0.35. This tick only picks the target; later ticks move the fill.
    target_ = std::clamp(fillPercentage_ + std::uniform_real_distribution<float>(0.2f, 1.5f)(steps_) * fillAmount, 0.0f, 1.0f);
    targetReached_ = false;
  } else {
    fillPercentage_ = std::clamp(fillPercentage_ + fillSpeed, 0.0f, target_);
    setFloat("_Fillpercentage", fillPercentage_);
    if (fillPercentage_ >= target_) {
      targetReachedTime_ = now;
      // Stays set during the wait, so that fillStep then picks a new target, or ends the filling
      // if the fill has reached 1.
      targetReached_ = true;
      status_ = LoadingStatus::waitingAfterTarget;
    }
  }
}

void Loading::shrinkStep(float now) {
  // With scaleSpeed 0.05 each tick keeps 95% (1, 0.95, 0.9025), which nears zero only slowly, so
  // scaleThreshold decides when the shrinking ends.
  for (int i = 0; i < 3; ++i) scale_[i] = std::clamp(scale_[i] * (1.0f - scaleSpeed), 0.0f, initialScale_[i]);
  if (loadingBar) loadingBar->setLocalScale(scale_);
  if (initialScale_.x != 0.0f) setFloat("_Globalopacity", scale_.x / initialScale_.x);
  if (glm::length(scale_) < scaleThreshold) {
    shrunkTime_ = now;
    status_ = LoadingStatus::waitingAfterShrinking;
  }
}

void Loading::waitThen(float now, float since, float wait, LoadingStatus next) {
  // Strictly greater, so even a wait of 0 lasts until a tick with a later time.
  if (now - since > wait) status_ = next;
}

void Loading::reset() {
  fillPercentage_ = 0.0f;
  setFloat("_Fillpercentage", fillPercentage_);
  showInner(true);
  setFloat("_Globalopacity", initialGlobalOpacity_);
  scale_ = initialScale_;
  if (loadingBar) loadingBar->setLocalScale(initialScale_);
  radius_ = initialRadius_;
  setFloat("_Radius", initialRadius_);
  status_ = LoadingStatus::filling;
}

// The material is shared content: leave it as it was found.
void Loading::onApplicationQuit() {
  // reset writes a fill of 0, so the value found at start has to be written after it.
  reset();
  setFloat("_Fillpercentage", initialFillpercentage_);
}

void Loading::setFloat(const char* property, float value) {
  if (mat_) mat_->setFloat(property, value);
}

void Loading::showInner(bool shown) {
  if (loadingBar_inner) loadingBar_inner->setActive(shown);
}

GF_REGISTER_COMPONENT(Loading, "Loading");
