#pragma once
// The home page (view 5). A shell until the menus arrive.
#include "Implementary/Screen/ViewLogic.h"

class HomePageView : public ViewLogic {
public:
    explicit HomePageView(EViewId id) : ViewLogic(id) {}
};
