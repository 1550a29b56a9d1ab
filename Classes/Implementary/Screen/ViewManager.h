#pragma once
// Builds each view from its layout the first time it is needed and keeps it, by view id.
class ViewManager {
public:
    static ViewManager *SharedLayoutManager();

    // Shutdown: releases every view.
    void Clear();

private:
    ViewManager() = default;
    ~ViewManager() = default;
};
