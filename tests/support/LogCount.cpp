/*
 * Adds one for each entry at Error level, whatever its tag.
 */
#include "support/LogCount.h"

#include "engine/base/Log.h"

size_t errorCount() {
    size_t count = 0;
    for (const engine::LogEntry &entry : engine::Log::entries())
        count += entry.level == engine::LogLevel::Error ? 1 : 0;
    return count;
}
