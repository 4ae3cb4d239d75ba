/*
 * Formats a slider value as percentage text, so 0.74 reads "7%".
 */
#include "game_flow/SettingLabel.h"

#include "platform/core/Math.h"

namespace SettingLabel {

std::string percent(float sliderValue) { return std::to_string(engine::math::roundToInt(sliderValue * 10.0f)) + "%"; }

}  // namespace SettingLabel
