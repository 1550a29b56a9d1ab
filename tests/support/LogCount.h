#pragma once
// Counts the error lines in the engine log, for tests that pin how many errors a case reports.
#include <cstddef>

// Error lines logged since the last Log::clear().
size_t errorCount();
