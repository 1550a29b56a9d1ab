#pragma once
// One row of the mission table: a need of the pet, the kind of action that counts for it, its check
// parameters and target, cool-down, random entry, reward and icon.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class StaticMission : public engine::Ref {
public:
    static StaticMission *Create(int class_id);

    // The mission id (EGameMissionType + 1).
    int class_id() const { return class_id_; }
    const std::string &name() const { return name_; }
    // EMissionProcessId: the kind of action that counts.
    int process_id() const { return process_id_; }
    // The check parameters followed by one more element.
    const std::vector<int> &parms() const { return parms_; }
    // Seconds; the file's whole number, held as a float for the records that count it down.
    float cool_down() const { return cool_down_; }
    int random_id() const { return random_id_; }
    int economy_id() const { return economy_id_; }
    // Image id of the need icon.
    int res_id() const { return res_id_; }

    // The number of check parameters: every Parm element but the last (-1 for an empty Parm).
    int GetCheckParmSize() const;
    // Parm element; -1, reported, outside the list.
    int GetParm(int index) const;

private:
    friend class StaticMissionTbl;
    explicit StaticMission(int class_id) : class_id_(class_id) {}

    int class_id_;
    std::string name_;
    int process_id_ = 0;
    std::vector<int> parms_;
    float cool_down_ = 0.0f;
    int random_id_ = 0;
    int economy_id_ = 0;
    int res_id_ = 0;
};
