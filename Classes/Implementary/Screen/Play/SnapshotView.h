#pragma once
// The photo panel (view 9). A shell until the menus arrive: it carries whether the panel shows, which
// the back key reads, and hides it at once when asked to hide with its animation.
#include "Implementary/Screen/ViewLogic.h"

class SnapshotView : public ViewLogic {
public:
    explicit SnapshotView(EViewId id) : ViewLogic(id) {}

    bool IsShowSnapShot() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }
    void HideSnapshotWithAction() {
        ++hides_;
        shown_ = false;
    }
    int hides() const { return hides_; }

private:
    bool shown_ = false;
    int hides_ = 0;
};
