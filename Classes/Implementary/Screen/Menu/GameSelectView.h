#pragma once
// The pet selection (view 6). A shell so far: it writes the pet it is asked to take to the game log
// and remembers it, and carries the selection-started flag the back key reads, which RefreshData
// clears; the carousel, the locks and the way to the play screen come with the view.
#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "Implementary/Screen/ViewLogic.h"

class GameSelectView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewGameSelect;

    explicit GameSelectView(EViewId id) : ViewLogic(id) {}

    void RefreshData() override { selection_started_ = false; }
    void HandleUnlock(const int &shop_item) override;

    // The pet of that type was chosen.
    void onGameSelectHandle(const EGameRoleType &type);
    EGameRoleType last_selected() const { return last_selected_; }

    // Set while a chosen pet is being taken to the play screen.
    bool selection_started() const { return selection_started_; }
    void set_selection_started(bool started) { selection_started_ = started; }

    // Hides the arrows, price tag, gift box and promotion for a picture, and shows them again.
    void SetUiVisible(bool visible);
    // Shows the chosen pet's controls as they were.
    void RefreshRoleSelect();
    // The gift-box skeleton; the frame menu re-arms it when its board closes or pays.
    GameControlObject gift_box_;

private:
    EGameRoleType last_selected_ = kGameRoleNone;
    bool selection_started_ = false;
};
