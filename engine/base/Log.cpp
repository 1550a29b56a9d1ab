/*
 * Formats log lines, echoes them to stderr and keeps them in memory to be searched. The variadic
 * functions only gather their arguments and pass them to writeV, which does the formatting,
 * echoing, counting and storing. The kept lines, the counter and the settings are shared by the
 * whole program.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<LogEntry> g_entries;
bool g_echo = true;
size_t g_capacity = 100000;
size_t g_written = 0;

const char *levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}
}  // namespace

void Log::writeV(LogLevel level, const char *tag, const char *format, va_list args) {
    char stack_buffer[1024];
    va_list copy;
    // Formatting uses up a va_list, and a long line needs a second pass over args, so the first
    // pass works on a copy.
    va_copy(copy, args);
    int needed = std::vsnprintf(stack_buffer, sizeof stack_buffer, format, copy);
    va_end(copy);
    std::string text;
    if (needed < 0) {
        // A negative result means formatting failed; the raw format is logged so the line is not
        // lost.
        text = format;
    } else if (static_cast<size_t>(needed) < sizeof stack_buffer) {
        // 1023 characters still fit the stack buffer; at 1024 the terminating NUL has no room and
        // the heap path is taken.
        text.assign(stack_buffer, static_cast<size_t>(needed));
    } else {
        // One more byte for the NUL that vsnprintf writes; the second resize cuts it off again.
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }
    if (g_echo) std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", text.c_str());
    // Counted before the capacity check, so the number grows even when no lines are kept.
    ++g_written;
    if (g_capacity == 0) return;
    if (g_entries.size() >= g_capacity) g_entries.erase(g_entries.begin(), g_entries.begin() + g_capacity / 2);
    g_entries.push_back(LogEntry{level, tag ? tag : "", std::move(text)});
}

void Log::write(LogLevel level, const char *tag, const char *format, ...) {
    va_list args;
    va_start(args, format);
    writeV(level, tag, format, args);
    va_end(args);
}

void Log::debug(const char *tag, const char *format, ...) {
    va_list args;
    va_start(args, format);
    writeV(LogLevel::Debug, tag, format, args);
    va_end(args);
}

void Log::error(const char *tag, const char *format, ...) {
    va_list args;
    va_start(args, format);
    writeV(LogLevel::Error, tag, format, args);
    va_end(args);
}

// This is the live list: later writes and clear change it, so copy it to keep a snapshot.
const std::vector<LogEntry> &Log::entries() { return g_entries; }

void Log::clear() {
    g_entries.clear();
    g_written = 0;
}

size_t Log::written() { return g_written; }

bool Log::contains(const std::string &text) { return count(text) > 0; }

size_t Log::count(const std::string &text) {
    size_t n = 0;
    // Searches the text only, not the tag or level; a line that holds the text twice counts once.
    for (const LogEntry &entry : g_entries)
        if (entry.text.find(text) != std::string::npos) ++n;
    return n;
}

void Log::setEchoToStderr(bool echo) { g_echo = echo; }

void Log::setCapacity(size_t capacity) { g_capacity = capacity; }

}  // namespace engine
