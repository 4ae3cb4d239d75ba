#pragma once
// The percentage labels of the settings sliders.
#include <string>

namespace SettingLabel {

/// A slider value as its label shows it: value × 10 rounded to the nearest integer (halves to
/// the even neighbour) followed by "%", so 2.0 reads "20%".
std::string percent(float sliderValue);

}  // namespace SettingLabel
