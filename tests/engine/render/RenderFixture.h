#pragma once
// A resource root in a fresh temporary folder, with every render singleton made anew per test and
// the error lines of the log counted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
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
#include "engine/testing/TempFolder.h"
#include "support/LogCount.h"

namespace render_test {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        root_ = folder_.path();
        resetSingletons();
        engine::FileUtils::getInstance()->setResourceRoot(root_);
        engine::Log::setEchoToStderr(false);
        engine::Log::clear();
    }
    void TearDown() override {
        resetSingletons();
        engine::Log::clear();
        engine::Log::setEchoToStderr(true);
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

    engine::TempFolder folder_{"render-test-"};
    std::string root_;
};

}  // namespace render_test
