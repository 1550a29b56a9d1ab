#pragma once
// The runner's stand-in for the host activity: it has every method, logs the requests a desktop cannot
// serve (advertisements, sharing, e-mail, notifications), answers queries with fixed defaults, hands out
// picture paths under the save folder and completes a rewarded video shortly after it is asked for.
#include <string>

#include "engine/platform/HostActivity.h"

class DesktopHost : public engine::HostActivity {
public:
    bool hasStaticMethod(const std::string &class_path, const std::string &name,
                         const std::string &signature) override;
    engine::HostValue callStaticMethod(const std::string &class_path, const std::string &name,
                                       const std::string &signature,
                                       const std::vector<engine::HostValue> &args) override;
    // Called once per frame by the runner; delivers a pending video completion.
    void update(float dt);

private:
    std::string newPicturePath();

    // Seconds until the rewarded video "ends"; negative when none is playing.
    float video_countdown_ = -1.0f;
    int picture_count_ = 0;
};
