#pragma once
// The mission objects by EGameMissionType, the one the mission board shows, and the candidates the
// board may offer next. Nothing creates the missions at run time, so the collection stays empty and
// its per-frame tick, record refresh and process reports have nothing to do. Held by value in the
// runtime hub.
#include <vector>

#include "Implementary/Data/EGameMissionType.h"
#include "engine/base/Ref.h"

class GameMission;

class MissionCollection : public engine::Ref {
public:
    MissionCollection() = default;
    ~MissionCollection() override;

    // The 52 missions in type order, each on its saved record; answers true.
    bool InitGameMissions();
    // Releases every mission.
    void ClearGameMissions();
    // Null for any type outside the collection; a type above 51 is also reported.
    GameMission *game_mission(const EGameMissionType &type) const;
    const std::vector<GameMission *> &game_missions() const { return missions_; }

    // Each applies to every mission: the saved records read again (back from the background), a
    // fresh start, the unbinding, and the per-frame tick of the game state machine.
    void UpdateMissionRecord();
    void MissionsReset();
    void MissionsClear();
    void MissionsTick(float dt);

    bool HasMissionAccept() const;
    // The next mission to offer, by the missions' weighted-random entries, made active; null when no
    // candidate is left.
    GameMission *GetNextMission();
    // The missions on the board first, then new ones until out holds n or no candidate is left.
    void GetDisplayMissions(std::vector<GameMission *> &out, int n);
    // An action of the player: every mission counts it; the board hears of each count and, in pet
    // selection, of a mission fulfilled.
    void HandleMissionProcess(int process_id, int a, int b, int c);

    // The mission the board shows; set by the board, not retained.
    GameMission *cur_mission() const { return cur_mission_; }
    void set_cur_mission(GameMission *mission) { cur_mission_ = mission; }
    const std::vector<EGameMissionType> &ready_candidates() const { return ready_candidates_; }

private:
    GameMission *cur_mission_ = nullptr;
    std::vector<GameMission *> missions_;  // each retained
    std::vector<EGameMissionType> ready_candidates_;
};
