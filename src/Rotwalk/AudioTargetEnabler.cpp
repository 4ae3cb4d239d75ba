/*
 * Steps an index through the targets, wrapping at the end, and uses that index for both the noise
 * and its indicator, so the two lists must share one order.
 */
#include "Rotwalk/AudioTargetEnabler.h"

namespace Rotwalk {

void AudioTargetEnabler::reflect(engine::TypeBuilder<AudioTargetEnabler>& t) {
  t.field("_targets", &AudioTargetEnabler::_targets)
      .field("Indicators", &AudioTargetEnabler::Indicators)
      .field("i", &AudioTargetEnabler::i)
      .message("EnableTarget", &AudioTargetEnabler::EnableTarget);
}

void AudioTargetEnabler::showIndicatorsOff() {
  for (const auto& indicator : Indicators)
    if (SimpleRotation* r = indicator.get()) r->gameObject()->setActive(false);
}

void AudioTargetEnabler::awake() { showIndicatorsOff(); }

void AudioTargetEnabler::EnableTarget() {
  if (_targets.empty()) return;
  // The index moves before use: with three targets and i at 0, calls pick 1, 2, 0. A negative or
  // too large index restarts at 0.
  i = i + 1 < static_cast<int>(_targets.size()) && i >= 0 ? i + 1 : 0;
  AudioTarget* target = _targets[static_cast<size_t>(i)].get();
  if (!target) return;
  target->EnableAudioTarget();
  showIndicatorsOff();
  // Fewer indicators than targets leaves this target unmarked.
  if (static_cast<size_t>(i) < Indicators.size())
    if (SimpleRotation* r = Indicators[static_cast<size_t>(i)].get()) r->gameObject()->setActive(true);
}

GF_REGISTER_COMPONENT(AudioTargetEnabler, "Rotwalk.AudioTargetEnabler");

}  // namespace Rotwalk
