#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {

namespace {

const char *kTag = "FileUtils";
FileUtils *g_instance = nullptr;

// Calls take(segment) for each piece of the path between slashes, empty ones included; nothing is copied.
template <typename Take>
void forEachSegment(const std::string &path, Take take) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        take(std::string_view(path.data() + start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> splitSegments(const std::string &path) {
    std::vector<std::string> segments;
    forEachSegment(path, [&segments](std::string_view segment) { segments.emplace_back(segment); });
    return segments;
}

bool hasParentSegment(const std::string &path) {
    bool found = false;
    forEachSegment(path, [&found](std::string_view segment) { found = found || segment == ".."; });
    return found;
}

std::string currentFolder() {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) return buffer;
    return "/";
}

// Lexical clean-up of an absolute path: no empty or "." segments, ".." folded, no trailing '/'.
std::string normalizeAbsolute(const std::string &path) {
    // Built in one string: a ".." cuts the last kept segment off its end.
    std::string result;
    result.reserve(path.size() + 1);
    forEachSegment(path, [&result](std::string_view segment) {
        if (segment.empty() || segment == ".") return;
        if (segment == "..") {
            const size_t cut = result.rfind('/');
            if (cut != std::string::npos) result.resize(cut);
            return;
        }
        result += '/';
        result.append(segment.data(), segment.size());
    });
    if (result.empty()) result = "/";
    return result;
}

std::string absoluteFolder(const std::string &dir) {
    std::string full = FileUtils::isAbsolutePath(dir) ? dir : currentFolder() + "/" + dir;
    std::string normalized = normalizeAbsolute(full);
    return normalized == "/" ? normalized : normalized + "/";
}

// `folder` ends with '/'.
bool isInside(const std::string &normalized_path, const std::string &folder) {
    if (folder.empty()) return false;
    std::string with_slash = normalized_path == "/" ? normalized_path : normalized_path + "/";
    return with_slash.compare(0, folder.size(), folder) == 0;
}

bool entryExists(const std::string &path, bool want_directory) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    return want_directory ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

bool hasNul(const std::string &text) {
    return text.find('\0') != std::string::npos;
}

bool makeDirectories(const std::string &absolute) {
    std::string partial;
    for (const std::string &segment : splitSegments(normalizeAbsolute(absolute))) {
        if (segment.empty()) continue;
        partial += "/" + segment;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return entryExists(partial.empty() ? "/" : partial, true);
}

// Reads the open file of the given length to its end and closes it; `out` is left empty when a read
// fails. One byte more than the length is asked for: a shorter answer is the end of the file, so no
// read is spent on finding it, and a file that grew meanwhile is read on.
bool readWhole(int file, size_t size, std::string *out) {
    out->resize(size + 1);
    size_t filled = 0;
    bool ok = true;
    while (true) {
        if (filled == out->size()) out->resize(filled + 65536);
        const size_t wanted = out->size() - filled;
        const ssize_t got = read(file, &(*out)[filled], wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ok = false;
            break;
        }
        filled += static_cast<size_t>(got);
        if (static_cast<size_t>(got) < wanted) break;
    }
    close(file);
    out->resize(ok ? filled : 0);
    return ok;
}

// Shared by every instance, so a new one never repeats an old one's generation.
unsigned long long g_lookup_changes = 0;

}  // namespace

FileUtils *FileUtils::getInstance() {
    if (!g_instance) g_instance = new FileUtils();
    return g_instance;
}

void FileUtils::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

FileUtils::FileUtils()
    : resource_root_(absoluteFolder(currentFolder())), lookup_generation_(++g_lookup_changes) {}

void FileUtils::lookupsChanged() const {
    lookup_generation_ = ++g_lookup_changes;
}

void FileUtils::setResourceRoot(const std::string &dir) {
    lookupsChanged();
    resource_root_ = absoluteFolder(dir.empty() ? currentFolder() : dir);
}

void FileUtils::addSearchPath(const std::string &path, bool front) {
    lookupsChanged();
    if (front) {
        search_paths_.insert(search_paths_.begin(), path);
    } else {
        search_paths_.push_back(path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string> &paths) {
    lookupsChanged();
    search_paths_ = paths;
}

// Whether the candidate is what a lookup wants. With `opened`, a file is found by opening it, and a
// regular file is handed back open with its length: a read then needs no separate look-up. One that
// exists but does not open is still the answer, as a look-up without opening would have found it.
bool FileUtils::candidateFits(const std::string &path, bool want_directory, OpenedFile *opened) {
    if (!opened) return entryExists(path, want_directory);
    // Not blocking, so a pipe by that name is passed over instead of waited on.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return errno != ENOENT && errno != ENOTDIR && entryExists(path, false);
    struct stat info;
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
        opened->descriptor = file;
        opened->size = static_cast<size_t>(info.st_size);
        return true;
    }
    close(file);
    return false;
}

std::string FileUtils::resolve(const std::string &name, bool want_directory, OpenedFile *opened) const {
    if (name.empty()) return std::string();
    if (hasNul(name) || hasParentSegment(name)) {
        Log::error(kTag, "refused the path '%s': it may not leave the resource folder", name.c_str());
        return std::string();
    }
    if (isAbsolutePath(name)) {
        std::string normalized = normalizeAbsolute(name);
        if (!isInside(normalized, resource_root_) && !isInside(normalized, writable_path_)) {
            Log::error(kTag, "refused the path '%s': it is outside the resource folder", name.c_str());
            return std::string();
        }
        return candidateFits(normalized, want_directory, opened) ? normalized : std::string();
    }
    std::string joined;
    for (const std::string &search : search_paths_) {
        joined.clear();
        if (!isAbsolutePath(search)) joined += resource_root_;
        joined += search;
        joined += '/';
        joined += name;
        std::string candidate = normalizeAbsolute(joined);
        if (candidateFits(candidate, want_directory, opened)) return candidate;
    }
    std::string candidate = normalizeAbsolute(resource_root_ + name);
    return candidateFits(candidate, want_directory, opened) ? candidate : std::string();
}

std::string FileUtils::fullPathForFilename(const std::string &name) const {
    return resolve(name, false);
}

bool FileUtils::isFileExist(const std::string &name) const {
    return !resolve(name, false).empty();
}

bool FileUtils::isDirectoryExist(const std::string &name) const {
    return !resolve(name, true).empty();
}

std::string FileUtils::getStringFromFile(const std::string &name) const {
    std::string text;
    OpenedFile file;
    resolve(name, false, &file);
    if (file.descriptor >= 0) readWhole(file.descriptor, file.size, &text);
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string &name) const {
    std::string text = getStringFromFile(name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string FileUtils::writeTarget(const std::string &path) const {
    if (path.empty()) return std::string();
    if (hasNul(path)) {
        Log::error(kTag, "refused to write '%s': the name holds a NUL byte", path.c_str());
        return std::string();
    }
    if (isAbsolutePath(path)) return path;
    if (hasParentSegment(path)) {
        Log::error(kTag, "refused to write '%s': it may not leave the writable folder", path.c_str());
        return std::string();
    }
    return getWritablePath() + path;
}

bool FileUtils::writeBytes(const void *bytes, size_t size, const std::string &path) const {
    std::string target = writeTarget(path);
    if (target.empty()) return false;
    lookupsChanged();
    FILE *file = std::fopen(target.c_str(), "wb");
    if (!file) {
        Log::error(kTag, "cannot write '%s': %s", target.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) Log::error(kTag, "writing '%s' failed", target.c_str());
    return ok;
}

bool FileUtils::writeStringToFile(const std::string &text, const std::string &path) const {
    return writeBytes(text.data(), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t> &data, const std::string &path) const {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::removeFile(const std::string &path) const {
    std::string target = writeTarget(path);
    lookupsChanged();
    return !target.empty() && unlink(target.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string &path) const {
    std::string target = writeTarget(path);
    return !target.empty() && makeDirectories(target);
}

const std::string &FileUtils::getWritablePath() const {
    if (writable_path_.empty()) {
        // Nobody said where saves go: a private temporary folder keeps them off anyone else's.
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pet-game-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        lookupsChanged();
        if (mkdtemp(buffer.data())) {
            writable_path_ = absoluteFolder(buffer.data());
        } else {
            writable_path_ = absoluteFolder(currentFolder());
        }
        Log::debug(kTag, "no writable path was set; using %s", writable_path_.c_str());
    }
    return writable_path_;
}

bool FileUtils::setWritablePath(const std::string &dir) {
    lookupsChanged();
    if (dir.empty()) {
        writable_path_.clear();
        return true;
    }
    if (hasNul(dir)) {
        Log::error(kTag, "refused the writable folder '%s': the name holds a NUL byte", dir.c_str());
        return false;
    }
    std::string folder = absoluteFolder(dir);
    if (!makeDirectories(folder)) {
        Log::error(kTag, "cannot create the writable folder '%s': %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    writable_path_ = folder;
    return true;
}

bool FileUtils::isAbsolutePath(const std::string &path) {
    return !path.empty() && path[0] == '/';
}

}  // namespace engine
