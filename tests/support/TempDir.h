#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes.
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // Ends with '/'.
    const std::string &path() const { return path_; }

private:
    std::string path_;
};
