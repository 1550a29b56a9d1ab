#pragma once
// One call that takes every engine singleton down, so the next use builds a fresh engine (the
// harness does this between tests, the runner at shutdown).

namespace engine {

// Destroys the director (its scenes, scheduler, action manager and event dispatcher), the other
// engine singletons, drains the autorelease pool, clears the log and resets the random sources,
// the device language and the requested context attributes.
void resetAll();

}  // namespace engine
