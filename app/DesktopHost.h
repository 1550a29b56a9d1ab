#pragma once
// The runner's stand-in for the host activity. It knows exactly the host methods the game may call,
// by name and signature, and reports any other lookup absent (so a misspelt name shows as absent in
// the log). Every call is logged with its arguments; queries answer fixed defaults that options may
// override; pictures get new paths under the save folder; a rewarded video reports itself watched a
// set time after it starts; gifts of coins arrive at set simulated times.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/HostActivity.h"

class DesktopHost : public engine::HostActivity {
public:
    // A gift of coins the host hands over at a simulated time.
    struct Gift {
        double at_seconds = 0.0;
        int coins = 0;
    };

    bool hasStaticMethod(const std::string &class_path, const std::string &name,
                         const std::string &signature) override;
    engine::HostValue callStaticMethod(const std::string &class_path, const std::string &name,
                                       const std::string &signature,
                                       const std::vector<engine::HostValue> &args) override;

    // How long a rewarded video plays before the host reports it watched; negative: never (the
    // player closes it unwatched).
    void setVideoSeconds(double seconds) { video_seconds_ = seconds; }
    void addGift(const Gift &gift) { gifts_.push_back(gift); }
    // Hands the coins over now, through the game's native entry point.
    void giveGift(int coins);
    // Whether the name is one of the host's yes/no queries.
    static bool isYesNoQuery(const std::string &name);
    // Overrides one yes/no answer; false for a name that is not a yes/no query.
    bool setAnswer(const std::string &name, bool answer);
    // The answer a yes/no query gives; false for any other name.
    bool answer(const std::string &name) const;

    // Called once per frame, between frames, with the frame time: delivers a watched video and the
    // gifts that are due through the game's native entry points.
    void update(float dt);

private:
    std::string newPicturePath();

    double video_seconds_ = 1.0;
    // Seconds left of the playing video; negative when none plays.
    double video_left_ = -1.0;
    double elapsed_ = 0.0;
    std::vector<Gift> gifts_;
    std::map<std::string, bool> overrides_;
    int picture_count_ = 0;
};
