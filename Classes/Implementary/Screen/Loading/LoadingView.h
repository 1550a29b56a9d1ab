#pragma once
// The loading screen's view (view 2). A shell until the screens arrive.
#include "Implementary/Screen/ViewLogic.h"

class LoadingView : public ViewLogic {
public:
    explicit LoadingView(EViewId id) : ViewLogic(id) {}
};
