#pragma once
// The mission board (view 14). Nothing opens it; a shell that writes what the missions tell it to the
// game log and keeps a count of each report.
#include "Implementary/Screen/ViewLogic.h"

class GameMission;

class MissionView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewMission;

    explicit MissionView(EViewId id) : ViewLogic(id) {}

    void CheckMission(bool reload);
    void RefreshMissionTips(GameMission *mission);
    void MissionCooldownComplete(GameMission *mission);

    // Whether the board's panel shows (the back key reads it); the shell only carries it.
    bool IsShowMissionMenu() const { return menu_shown_; }
    void set_menu_shown(bool shown) { menu_shown_ = shown; }

    int checks() const { return checks_; }
    int tips() const { return tips_; }
    int cooldowns() const { return cooldowns_; }

private:
    int checks_ = 0;
    int tips_ = 0;
    int cooldowns_ = 0;
    bool menu_shown_ = false;
};
