#pragma once
// The touch-blocking panel behind the input lock (view 3). A shell until the screens arrive.
#include "Implementary/Screen/ViewLogic.h"

class GameLockView : public ViewLogic {
public:
    explicit GameLockView(EViewId id) : ViewLogic(id) {}
};
