#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes.
#include <string>

#include "engine/testing/TempFolder.h"

class TempDir {
public:
    TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // Ends with '/'.
    const std::string &path() const { return path_; }

private:
    engine::TempFolder folder_;
    std::string path_;
};
