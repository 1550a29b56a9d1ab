#include "DesktopHost.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"

namespace {

const char *kTag = "desktop-host";
// A rewarded video on the desktop "plays" this long.
const float kVideoSeconds = 1.0f;

struct FixedAnswer {
    const char *name;
    bool value;
};

// What a desktop has: no advertisements to show, videos always "available".
const FixedAnswer kAnswers[] = {
    {"hasBannerAD", false},   {"hasIconAD", false},        {"isNativeLoaded", false},
    {"isNativeWithPop", false}, {"isNativeWithBanner", false}, {"canPlayVideo", true},
    {"canPlayVideoGift", false}, {"checkwang", false},       {"giftype", false},
};

std::string describeArgs(const std::vector<engine::HostValue> &args) {
    std::string text;
    for (const engine::HostValue &arg : args) {
        if (!text.empty()) text += ", ";
        text += arg.describe();
    }
    return text;
}

}  // namespace

bool DesktopHost::hasStaticMethod(const std::string &, const std::string &, const std::string &) { return true; }

engine::HostValue DesktopHost::callStaticMethod(const std::string &, const std::string &name,
                                                const std::string &signature,
                                                const std::vector<engine::HostValue> &args) {
    engine::Log::debug(kTag, "%s%s (%s)", name.c_str(), signature.c_str(), describeArgs(args).c_str());
    if (name == "playVideoAD") {
        video_countdown_ = kVideoSeconds;
        return engine::HostValue();
    }
    if (name == "getCaptureImgPath") return engine::HostValue::ofString(newPicturePath());
    if (!signature.empty() && signature.back() == 'Z') {
        for (const FixedAnswer &answer : kAnswers)
            if (name == answer.name) return engine::HostValue::ofBool(answer.value);
        return engine::HostValue::ofBool(false);
    }
    return engine::HostValue();
}

void DesktopHost::update(float dt) {
    if (video_countdown_ < 0.0f) return;
    video_countdown_ -= dt;
    if (video_countdown_ <= 0.0f) {
        video_countdown_ = -1.0f;
        engine::HostBridge::getInstance()->callNativeMethod("watchVideoComplete");
    }
}

std::string DesktopHost::newPicturePath() {
    std::string folder = engine::FileUtils::getInstance()->getWritablePath() + "pictures/";
    mkdir(folder.c_str(), 0755);
    engine::LocalTime now = engine::WallClock::now();
    char name[64];
    std::snprintf(name, sizeof name, "pet_%04d%02d%02d_%02d%02d%02d_%d.png", now.year, now.month, now.day, now.hour,
                  now.minute, now.second, ++picture_count_);
    return folder + name;
}
