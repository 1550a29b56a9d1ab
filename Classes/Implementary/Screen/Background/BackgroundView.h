#pragma once
// The screen background (view 4). A shell until the screens arrive.
#include "Implementary/Screen/ViewLogic.h"

class BackgroundView : public ViewLogic {
public:
    explicit BackgroundView(EViewId id) : ViewLogic(id) {}
};
