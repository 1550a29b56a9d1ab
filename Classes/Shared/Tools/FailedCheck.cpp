/*
 * Turns a failed check's call site into one error line, then returns to the caller.
 */
#include "Shared/Tools/FailedCheck.h"

#include <string>

#include "engine/base/Log.h"

const char *const kGameLogTag = "pet";

void WriteFailedCheck(const char *file, const char *function, int line) {
    std::string path = file ? file : "";
    size_t root = path.rfind("Classes/");
    if (root != std::string::npos) path = path.substr(root);
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot counts only after the last slash: "Classes/A.cpp" becomes "Classes/A", while
    // "Classes/a.b/File" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    engine::Log::error(kGameLogTag, "%s function:%s line:%d", path.c_str(), function ? function : "", line);
}
