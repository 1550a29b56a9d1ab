#pragma once
// A resource root in a fresh temporary folder, with every render singleton made anew per test and
// the error lines of the log counted.
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace render_test {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/render-test-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root_ = buffer.data();
        resetSingletons();
        engine::FileUtils::getInstance()->setResourceRoot(root_);
        engine::Log::setEchoToStderr(false);
        engine::Log::clear();
    }
    void TearDown() override {
        resetSingletons();
        engine::Log::clear();
        engine::Log::setEchoToStderr(true);
        nftw(root_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

    static void resetSingletons() { engine::resetAll(); }

    // Absolute path of a resource name; folders on the way are made.
    std::string path(const std::string &name) const {
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
            mkdir((root_ + "/" + name.substr(0, slash)).c_str(), 0755);
        return root_ + "/" + name;
    }
    void writeFile(const std::string &name, const std::string &bytes) const {
        FILE *file = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::string readFile(const std::string &name) const {
        std::string bytes;
        FILE *file = std::fopen(path(name).c_str(), "rb");
        if (!file) return bytes;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
        std::fclose(file);
        return bytes;
    }
    // A w x h PNG whose pixel (x, y) is (x * 40, y * 40, 7, 255 - x - y).
    void writePng(const std::string &name, int w, int h) const {
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char *p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<unsigned char>(x * 40);
                p[1] = static_cast<unsigned char>(y * 40);
                p[2] = 7;
                p[3] = static_cast<unsigned char>(255 - x - y);
            }
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), w, h));
        ASSERT_TRUE(image.saveToFile(path(name)));
    }

    static size_t errorCount() {
        size_t count = 0;
        for (const engine::LogEntry &entry : engine::Log::entries())
            count += entry.level == engine::LogLevel::Error ? 1 : 0;
        return count;
    }
    // The one error line logged since the last clear, or "" when there is not exactly one.
    static std::string onlyError() {
        std::string text;
        size_t count = 0;
        for (const engine::LogEntry &entry : engine::Log::entries())
            if (entry.level == engine::LogLevel::Error) {
                text = entry.text;
                ++count;
            }
        return count == 1 ? text : "";
    }

    std::string root_;

private:
    static int removeEntry(const char *p, const struct stat *, int, struct FTW *) {
        std::remove(p);
        return 0;
    }
};

}  // namespace render_test
