#pragma once
// The tutorial overlay (view 13); nothing opens it.
#include "Implementary/Screen/ViewLogic.h"

class TutorView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewTutor;

    explicit TutorView(EViewId id) : ViewLogic(id) {}

    void ExitManagerTips() {}
};
