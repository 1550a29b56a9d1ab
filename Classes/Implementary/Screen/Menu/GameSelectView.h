#pragma once
// The pet selection (view 6). A shell so far: it writes the pet it is asked to take to the game log
// and remembers it; the carousel, the locks and the way to the play screen come with the view.
#include "Implementary/Data/EGameRoleType.h"
#include "engine/base/Ref.h"

class GameSelectView : public engine::Ref {
public:
    static constexpr int kViewId = 6;

    // Autoreleased.
    static GameSelectView *Create();

    // The pet of that type was chosen.
    void onGameSelectHandle(const EGameRoleType &type);
    EGameRoleType last_selected() const { return last_selected_; }

private:
    GameSelectView() = default;

    EGameRoleType last_selected_ = kGameRoleNone;
};
