/*
 * Stands in on a desktop for the static methods of the phone's host activity. Calls from the game
 * are checked against a table of names and signatures, logged, and answered with a fixed or
 * overridden yes or no, a picture path or an empty value. Results that come later, such as a
 * watched video or a gift, are counted down in update, which must be called each frame and reports
 * them back through the HostBridge.
 */
#include "DesktopHost.h"

#include <sys/stat.h>

#include <cstdio>

#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"

namespace {

const char *kTag = "desktop-host";

// A method is known by its name together with its JNI signature: "(II)V" takes two ints and
// returns nothing, "()Z" returns a boolean.
struct HostMethod {
    const char *name;
    const char *signature;
};

// The host activity's static methods, as the game calls them.
const HostMethod kMethods[] = {
    {"showBannerADFunc2", "()V"},
    {"hideBannerAD", "()V"},
    {"hasBannerAD", "()Z"},
    {"showHomePageFullAD", "()V"},
    {"ExitAD", "()V"},
    {"showSuccessAdBegin", "()V"},
    {"showSuccessAdEnd", "()V"},
    {"showPopAD", "()V"},
    {"showOtherFullAD", "()V"},
    {"showSelfFullAD", "()V"},
    {"hasIconAD", "()Z"},
    {"showIconAD", "(IIII)V"},
    {"hideIconAD", "()V"},
    {"iconAdClick", "()V"},
    {"isNativeLoaded", "()Z"},
    {"isNativeWithPop", "()Z"},
    {"isNativeWithBanner", "()Z"},
    {"showNativeAd", "(IIII)V"},
    {"showNativeAdForMiniGame", "(IIII)V"},
    {"hideNativeAd", "()V"},
    {"canPlayVideo", "()Z"},
    {"playVideoAD", "()V"},
    {"canPlayVideoGift", "()Z"},
    {"playVideoGift", "()V"},
    {"More", "()V"},
    {"share", "()V"},
    {"comment", "()V"},
    {"showOffer", "()V"},
    {"censusEventTimes", "(Ljava/lang/String;)V"},
    {"showParentsMail", "()V"},
    {"checkwang", "()Z"},
    {"giftype", "()Z"},
    {"setHideHomeShowInterstitial", "()V"},
    {"showfacebook", "()V"},
    {"getCaptureImgPath", "()Ljava/lang/String;"},
    {"flushCameraEnviroment", "(Ljava/lang/String;)V"},
    {"sendEmail", "(Ljava/lang/String;)V"},
    {"setGameScreenSize", "(II)V"},
    {"addNoticfy", "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V"},
    {"cancelNoticfy", "(I)V"},
    {"RunVibrator", "(JJJJI)V"},
    {"gamePause", "()V"},
    {"gameAgain", "()V"},
};

struct YesNo {
    const char *name;
    bool answer;
};

// A desktop shows no advertisements and has no promotion; its videos can always play.
const YesNo kAnswers[] = {
    {"hasBannerAD", false},     {"hasIconAD", false},          {"isNativeLoaded", false},
    {"isNativeWithPop", false}, {"isNativeWithBanner", false}, {"checkwang", false},
    {"giftype", false},         {"canPlayVideo", true},        {"canPlayVideoGift", true},
};

// Quotes strings, so that an empty one or one with a comma can be told apart in the log. Int and
// Long share the asLong path.
std::string describe(const engine::HostValue &value) {
    switch (value.getType()) {
        case engine::HostValue::Type::String:
            return "\"" + value.asString() + "\"";
        case engine::HostValue::Type::Bool:
            return value.asBool() ? "true" : "false";
        case engine::HostValue::Type::Int:
        case engine::HostValue::Type::Long:
            return std::to_string(value.asLong());
        default:
            return value.describe();
    }
}

std::string describeArgs(const std::vector<engine::HostValue> &args) {
    std::string text;
    for (const engine::HostValue &arg : args) text += (text.empty() ? "" : ", ") + describe(arg);
    return text;
}

// True for anything stat can reach, a folder included.
bool fileExists(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

// Name and signature must both match exactly, so a known name with other parameters is refused as
// well. A refusal is logged, which shows which call the game wanted.
bool DesktopHost::hasStaticMethod(const std::string &class_path, const std::string &name,
                                  const std::string &signature) {
    if (class_path == PlatformInterface::kHostClassPath) {
        for (const HostMethod &method : kMethods)
            if (name == method.name && signature == method.signature) return true;
    }
    engine::Log::debug(kTag, "no method %s.%s%s", class_path.c_str(), name.c_str(), signature.c_str());
    return false;
}

// Ignores the class path and does not consult kMethods. A name without a branch of its own gets
// false if its signature is "()Z" and kAnswers and the overrides lack it, and otherwise an empty
// value.
engine::HostValue DesktopHost::callStaticMethod(const std::string &, const std::string &name,
                                                const std::string &signature,
                                                const std::vector<engine::HostValue> &args) {
    engine::Log::debug(kTag, "%s(%s)", name.c_str(), describeArgs(args).c_str());
    if (name == "ExitAD") {
        // The game never ends the process itself; neither does the desktop's exit advertisement.
        return engine::HostValue();
    }
    if (name == "playVideoAD") {
        // A negative length stands for a video closed early: no countdown starts, so
        // watchVideoComplete is not sent for it.
        if (video_seconds_ < 0.0) {
            engine::Log::debug(kTag, "the player closes the video unwatched");
        } else {
            // Only starts the countdown that update runs. Asking again while a video plays starts
            // it over at full length.
            video_left_ = video_seconds_;
        }
        return engine::HostValue();
    }
    if (name == "getCaptureImgPath") {
        std::string path = newPicturePath();
        engine::Log::debug(kTag, "getCaptureImgPath -> %s", path.c_str());
        return engine::HostValue::ofString(path);
    }
    if (signature == "()Z") return engine::HostValue::ofBool(answer(name));
    return engine::HostValue();
}

bool DesktopHost::isYesNoQuery(const std::string &name) {
    for (const YesNo &query : kAnswers)
        if (name == query.name) return true;
    return false;
}

// Refuses a name that is not in kAnswers, so a mistyped query returns false instead of storing an
// override that nothing would ask for.
bool DesktopHost::setAnswer(const std::string &name, bool answer) {
    if (!isYesNoQuery(name)) return false;
    overrides_[name] = answer;
    return true;
}

// An override wins over the default in kAnswers, and a name in neither is answered with false.
bool DesktopHost::answer(const std::string &name) const {
    auto it = overrides_.find(name);
    if (it != overrides_.end()) return it->second;
    for (const YesNo &query : kAnswers)
        if (name == query.name) return query.answer;
    return false;
}

void DesktopHost::update(float dt) {
    elapsed_ += dt;
    engine::HostBridge *bridge = engine::HostBridge::getInstance();
    // Zero or more means a video is playing and -1 means none. A length of 0 therefore still
    // counts as playing and ends on the next update.
    if (video_left_ >= 0.0) {
        video_left_ -= dt;
        // Half a frame of slack, so a whole number of seconds ends on its frame.
        if (video_left_ <= dt * 0.5) {
            // Reset before the native call, so the video is already over if the game asks for
            // another one from inside it.
            video_left_ = -1.0;
            engine::Log::debug(kTag, "the video was watched: watchVideoComplete()");
            bridge->callNativeMethod("watchVideoComplete");
        }
    }
    for (auto it = gifts_.begin(); it != gifts_.end();) {
        // The same half frame of slack: with a dt of 0.1, a gift due at 2.0 waits at 1.9 (1.95 is
        // less than 2.0) and is given on the next update, even if the sum falls a little short of
        // 2.0.
        if (elapsed_ + dt * 0.5 < it->at_seconds) {
            ++it;
            continue;
        }
        // Copied first because erase destroys the entry. Erasing also hands back the next
        // position, so the loop must not step on here.
        const int coins = it->coins;
        it = gifts_.erase(it);
        giveGift(coins);
    }
}

void DesktopHost::giveGift(int coins) {
    engine::Log::debug(kTag, "finishgift(%d)", coins);
    engine::HostBridge::getInstance()->callNativeMethod("finishgift", {engine::HostValue::ofInt(coins)});
}

// Only chooses a path and makes its folder; the picture itself is not created here.
std::string DesktopHost::newPicturePath() {
    std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += "pictures/";
    // The result is not looked at, since mkdir also fails when the folder is already there. It
    // makes just this last level, so the writable path must exist.
    mkdir(folder.c_str(), 0755);
    engine::LocalTime now = engine::WallClock::now();
    // A name no earlier picture has, also across runs within the same second.
    std::string path;
    // The counter rises on each try, so a taken name ending in _1 is followed by _2 within the
    // same second.
    do {
        char name[64];
        std::snprintf(name, sizeof name, "pet_%04d%02d%02d_%02d%02d%02d_%d.png", now.year, now.month, now.day,
                      now.hour, now.minute, now.second, ++picture_count_);
        path = folder + name;
    } while (fileExists(path));
    return path;
}
