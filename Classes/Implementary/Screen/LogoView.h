#pragma once
// The splash (view 1): half a second after it opens, the way to the home page through the loading
// screen, and the host's full-screen advertisement.
#include "Implementary/Screen/ViewLogic.h"

class LogoView : public ViewLogic {
public:
    explicit LogoView(EViewId id) : ViewLogic(id) {}

    void Open() override;
    void GoToLoadingScreen();
};
