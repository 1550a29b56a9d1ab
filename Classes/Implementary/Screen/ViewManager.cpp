#include "Implementary/Screen/ViewManager.h"

ViewManager *ViewManager::SharedLayoutManager() {
    static ViewManager instance;
    return &instance;
}

void ViewManager::Clear() {}
