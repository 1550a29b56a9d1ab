#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes. The harness and the test fixtures all make their scratch folders through this one.
#include <string>

namespace engine {

class TempFolder {
public:
    // The folder is named `prefix` followed by six random characters.
    explicit TempFolder(const std::string &prefix);
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // Without a trailing '/'; empty when no folder could be made.
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
