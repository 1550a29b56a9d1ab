#pragma once
// A fresh engine with a running scene, a resource folder to write images and layouts into, and a
// recorder for widget touch events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Widget.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
    }

    // A plain PNG of the given size under the resource folder.
    void writeImage(const std::string &name, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
        engine::Image *image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), width, height));
        harness_.writeResource(name, "");
        ASSERT_TRUE(image->saveToFile(harness_.resourceDir() + "/" + name));
    }

    // Logs "<name>:<phase>" for each touch event of the widget.
    void record(engine::ui::Widget *widget) {
        widget->addTouchEventListener([this](engine::Ref *sender, engine::ui::Widget::TouchEventType type) {
            static const char *const kPhases[] = {"began", "moved", "ended", "canceled"};
            events_.push_back(static_cast<engine::Node *>(sender)->getName() + ":" +
                              kPhases[static_cast<int>(type)]);
        });
    }

    size_t countLevel(engine::LogLevel level) const {
        size_t count = 0;
        for (const engine::LogEntry &entry : engine::Log::entries()) count += entry.level == level ? 1 : 0;
        return count;
    }

    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

}  // namespace ui_test
