#pragma once
// The room-complete panel (view 11); nothing opens it. A shell until the menus arrive: it carries
// whether the panel shows, which the back key reads.
#include "Implementary/Screen/ViewLogic.h"

class GamePassView : public ViewLogic {
public:
    explicit GamePassView(EViewId id) : ViewLogic(id) {}

    bool IsShowGamePass() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }

private:
    bool shown_ = false;
};
