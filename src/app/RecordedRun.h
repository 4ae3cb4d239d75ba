#pragma once
#include <string>

#include "app/CommandLine.h"
#include "platform/input/InputRecording.h"

namespace gunfront {

/// The options that make a run the game it is (seed, level, touch controls, wall clock, how the
/// run ends), as an input recording keeps them, so that the recording alone replays the run.
namespace RecordedRun {

using Flags = engine::InputRecording::RunFlags;

/// `options` as recorded flags. An unpinned wall clock is recorded as the moment `now`.
Flags flagsOf(const Options& options, const std::string& now);
/// Takes the recorded flags the command line left out. False, with a line naming the flag, when
/// the command line gives one differently or a recorded value is not one the flag takes.
bool adopt(const Flags& recorded, Options& options, std::string& error);

}  // namespace RecordedRun

}  // namespace gunfront
