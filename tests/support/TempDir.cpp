#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

TempDir::TempDir() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "pet-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char *made = mkdtemp(buffer.data());
    path_ = std::string(made ? made : pattern.c_str()) + "/";
}

TempDir::~TempDir() {
    // Only what mkdtemp made is ever removed.
    if (path_.find("pet-test-") == std::string::npos || path_.find("XXXXXX") != std::string::npos) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
