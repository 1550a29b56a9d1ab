#pragma once
// The photo-backdrop picker of the play screen (view 18). A shell so far: it logs what it is asked.
#include "Implementary/Screen/Play/GameView.h"

class GamePhotography : public GameView {
public:
    static constexpr EViewId kViewId = kViewGamePhotography;

    explicit GamePhotography(EViewId id);
    ~GamePhotography() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    void Close() override;
    void Dispose() override;
    void Reset() override;
};
