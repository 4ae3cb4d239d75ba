#include "platform/render/BillboardFade.h"

#include <algorithm>

namespace engine::BillboardFade {

namespace {
// Gone within half a size of the eye (plus a little for tiny sparks), whole from 1.5 sizes on.
constexpr float kGoneBase = 0.25f, kGonePerSize = 0.5f;
constexpr float kWholeBase = 0.5f, kWholePerSize = 1.5f;
}  // namespace

float nearCamera(float distance, float size) {
  const float gone = kGoneBase + kGonePerSize * size;
  const float whole = kWholeBase + kWholePerSize * size;
  return std::clamp((distance - gone) / (whole - gone), 0.0f, 1.0f);
}

}  // namespace engine::BillboardFade
