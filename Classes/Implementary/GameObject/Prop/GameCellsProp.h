#pragma once
// A clothing category of the wardrobe (props 10 to 15): opens a list of skins and dresses the pet's
// dress-up monsters with the chosen one. A placeholder for now: the collection's bulk calls pass it
// by, and it only keeps what it is asked, so the callers can be followed until the wardrobe comes.
#include <string>
#include <vector>

#include "Implementary/GameObject/Prop/GameProp.h"

class GameCellsProp : public GameProp {
public:
    static GameCellsProp *Create();
    GameCellsProp();
    ~GameCellsProp() override;

    bool is_placeholder() const override { return true; }

    // The skin index worn, -1 for none.
    int cur_index() const { return cur_index_; }
    void DressUp(int skin_index, bool by_player);
    void DressDown();
    void DressupDefault();
    // Forgets the skin worn (a suit or a piece that replaces it was chosen elsewhere).
    void dressClean() { cur_index_ = -1; }
    // The slot names and picture names of a skin, for dressing a contestant; none yet.
    void GetDressupMonsterSlotAttachmentInfo(int skin_index, std::vector<std::string> &slots,
                                             std::vector<std::string> &images);

    int dress_up_calls() const { return dress_up_calls_; }
    int dress_down_calls() const { return dress_down_calls_; }
    int dress_default_calls() const { return dress_default_calls_; }

private:
    int cur_index_ = -1;
    int dress_up_calls_ = 0;
    int dress_down_calls_ = 0;
    int dress_default_calls_ = 0;
};
