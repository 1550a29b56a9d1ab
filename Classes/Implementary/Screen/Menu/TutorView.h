#pragma once
// The tutorial overlay (view 13); nothing opens it. A shell until the menus arrive.
#include "Implementary/Screen/ViewLogic.h"

class TutorView : public ViewLogic {
public:
    explicit TutorView(EViewId id) : ViewLogic(id) {}
};
