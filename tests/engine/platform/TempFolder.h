#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it at the
// end of the test. Path without a trailing '/'.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/testing/TempFolder.h"

namespace platform_test {

class TempFolder : public engine::TempFolder {
public:
    TempFolder() : engine::TempFolder("platform-test-") {}

    std::string operator/(const std::string &name) const { return path() + "/" + name; }
};

inline void writeFile(const std::string &path, const std::string &text) {
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

inline std::string readFile(const std::string &path) {
    std::string text;
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) return text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
    return text;
}

inline bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

inline void makeFolder(const std::string &path) {
    mkdir(path.c_str(), 0755);
}

}  // namespace platform_test
