#pragma once
// The mission board (view 14). Nothing opens it; a shell that writes what the missions tell it to the
// game log and keeps a count of each report.
#include "engine/base/Ref.h"

class GameMission;

class MissionView : public engine::Ref {
public:
    static constexpr int kViewId = 14;

    // Autoreleased.
    static MissionView *Create();

    void CheckMission(bool reload);
    void RefreshMissionTips(GameMission *mission);
    void MissionCooldownComplete(GameMission *mission);

    int checks() const { return checks_; }
    int tips() const { return tips_; }
    int cooldowns() const { return cooldowns_; }

private:
    MissionView() = default;

    int checks_ = 0;
    int tips_ = 0;
    int cooldowns_ = 0;
};
