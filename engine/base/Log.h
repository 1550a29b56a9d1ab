#pragma once
// printf-style log lines with a level and a tag. Lines go to stderr (unless muted) and are kept
// in order for tests to read.
#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogEntry {
    LogLevel level;
    std::string tag;
    std::string text;
};

class Log {
public:
    static void write(LogLevel level, const char *tag, const char *format, ...)
        __attribute__((format(printf, 3, 4)));
    static void writeV(LogLevel level, const char *tag, const char *format, va_list args);
    static void debug(const char *tag, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static void error(const char *tag, const char *format, ...) __attribute__((format(printf, 2, 3)));

    static const std::vector<LogEntry> &entries();
    static void clear();
    // Lines written since the last clear, the dropped ones included: entry i of entries() is line
    // number written() - entries().size() + i, which stays valid when old lines are dropped.
    static size_t written();
    // Whether any kept line contains the text.
    static bool contains(const std::string &text);
    static size_t count(const std::string &text);
    static void setEchoToStderr(bool echo);
    // Keeps at most this many lines (oldest dropped); 0 keeps none.
    static void setCapacity(size_t capacity);
};

}  // namespace engine
