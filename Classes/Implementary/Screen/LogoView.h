#pragma once
// The splash (view 1). A shell until the screens arrive.
#include "Implementary/Screen/ViewLogic.h"

class LogoView : public ViewLogic {
public:
    explicit LogoView(EViewId id) : ViewLogic(id) {}
};
