#pragma once
#include <future>

namespace engine {

/// How work meant for another core is started. The browser build has no threads (shared memory
/// needs headers a plain web server does not send), so there the work runs when its result is
/// first asked for, on the calling thread.
#ifdef __EMSCRIPTEN__
inline constexpr std::launch kWorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch kWorkerLaunch = std::launch::async;
#endif

}  // namespace engine
