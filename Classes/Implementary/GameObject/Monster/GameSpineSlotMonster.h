#pragma once
// The monster kind of SubType 6: drives one slot of the pet's skeleton, showing, hiding and swapping
// its attachment (items that appear during care, and the wardrobe's dress-up slots).
// A placeholder for now: it binds no node and the collection's bulk calls pass it by; it only
// remembers what it was asked, so the tools that use it can be followed.
#include <string>

#include "Implementary/GameObject/Monster/GameMonster.h"

class GameSpineSlotMonster : public GameMonster {
public:
    static constexpr int kEventAttachmentSelect = 602;

    static GameSpineSlotMonster *Create();
    GameSpineSlotMonster();
    ~GameSpineSlotMonster() override;

    // The row lets a hit show its attachment with the fading flag (event 602).
    bool IsAttachmentSelect() const;
    // Whether the slot shows an attachment; with an index, that attachment.
    bool IsAppear() const { return appear_index_ >= 0; }
    bool IsAppear(int index) const { return index >= 0 && appear_index_ == index; }
    void Appear(int index, bool fade_flag);
    void Disappear(int mode);
    void HandleActiveByAssignedRole() { ++active_by_role_calls_; }
    void MonsterDressUp(bool show);

    // The skeleton slot this monster drives; empty until the kind reads it from its row.
    const std::string &slot_name() const { return slot_name_; }
    int appear_index() const { return appear_index_; }
    int last_disappear_mode() const { return last_disappear_mode_; }
    int active_by_role_calls() const { return active_by_role_calls_; }
    int dress_up_calls() const { return dress_up_calls_; }

private:
    std::string slot_name_;
    int appear_index_ = -1;
    int last_disappear_mode_ = -1;
    int active_by_role_calls_ = 0;
    int dress_up_calls_ = 0;
};
