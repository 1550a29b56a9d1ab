#pragma once
// Finds, reads and writes the game's files: a resource root with search paths for what the game
// ships, and a writable folder for what it saves. Names that come from data stay inside those two
// folders; anything else is refused with a logged error and reads as not found.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils *getInstance();
    static void destroyInstance();

    // The root ends with '/'; a relative root is taken from the current folder.
    void setResourceRoot(const std::string &dir);
    const std::string &getResourceRoot() const { return resource_root_; }

    // Search paths are kept as given and resolved against the root at each lookup, so the root
    // may change after they were added. Lookups try them in order, then the root itself.
    void addSearchPath(const std::string &path, bool front = false);
    void setSearchPaths(const std::vector<std::string> &paths);
    const std::vector<std::string> &getSearchPaths() const { return search_paths_; }

    // The full path of an existing file, or "" when it is missing or its name is refused.
    std::string fullPathForFilename(const std::string &name) const;
    bool isFileExist(const std::string &name) const;
    bool isDirectoryExist(const std::string &name) const;
    // Empty when the file is missing or refused.
    std::string getStringFromFile(const std::string &name) const;
    std::vector<uint8_t> getDataFromFile(const std::string &name) const;

    // Writes take an absolute path (the host hands us some) or a name under the writable path.
    bool writeStringToFile(const std::string &text, const std::string &path) const;
    bool writeDataToFile(const std::vector<uint8_t> &data, const std::string &path) const;
    bool removeFile(const std::string &path) const;
    // Creates the folder and its missing parents.
    bool createDirectory(const std::string &path) const;

    // Ends with '/'. Until one is set, a fresh temporary folder of this process is used.
    const std::string &getWritablePath() const;
    // Creates the folder when missing; false (the old path kept) when it cannot be made. An empty
    // name goes back to the temporary folder.
    bool setWritablePath(const std::string &dir);

    static bool isAbsolutePath(const std::string &path);

    // Changes whenever a lookup may answer differently through this class (root, search paths,
    // writable folder, a write or removal), so a caller may keep what it looked up until then.
    unsigned long long getLookupGeneration() const { return lookup_generation_; }

private:
    FileUtils();

    // A file found by opening it: its descriptor (-1 when it exists but does not open) and length.
    struct OpenedFile {
        int descriptor = -1;
        size_t size = 0;
    };
    // The absolute path for a data-given name, or "" when refused (logged once) or not found. With
    // `opened`, the file found is also left open there for reading.
    std::string resolve(const std::string &name, bool want_directory, OpenedFile *opened = nullptr) const;
    static bool candidateFits(const std::string &path, bool want_directory, OpenedFile *opened);
    // Where a write or removal goes, or "" when the name is refused (logged once).
    std::string writeTarget(const std::string &path) const;
    bool writeBytes(const void *bytes, size_t size, const std::string &path) const;
    void lookupsChanged() const;

    std::string resource_root_;
    std::vector<std::string> search_paths_;
    // Made lazily by getWritablePath, hence mutable.
    mutable std::string writable_path_;
    mutable unsigned long long lookup_generation_;
};

}  // namespace engine
