#pragma once
// The game's failed-check line: "<source path> function:<name> line:<n>" at error level.
// A failed check is reported and execution goes on.

// Tag of every line the game writes to the log.
extern const char *const kGameLogTag;

// Writes the failed-check line; file is __FILE__, shortened to its path from "Classes/" without extension.
void WriteFailedCheck(const char *file, const char *function, int line);

// Needs the call site's file, function and line, which only a macro can supply in C++17.
#define GAME_CHECK_FAILED() WriteFailedCheck(__FILE__, __func__, __LINE__)
