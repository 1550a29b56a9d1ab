#pragma once
// The file pair a cached skeleton is loaded from: its JSON file and its atlas file, ordered by the
// JSON path first and by the atlas path when the JSON paths are equal.
#include <string>

struct SprineCacheKey {
    std::string json_path;
    std::string atlas_path;

    bool operator<(const SprineCacheKey &other) const {
        if (json_path != other.json_path) return json_path < other.json_path;
        return atlas_path < other.atlas_path;
    }
    bool operator==(const SprineCacheKey &other) const {
        return json_path == other.json_path && atlas_path == other.atlas_path;
    }
};
