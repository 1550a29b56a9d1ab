#pragma once
// The dress-up contest of the play screen (view 17). A shell so far: it logs what it is asked. The
// pets' rest check reads whether its root shows; the back key reads its thank-you panel.
#include "Implementary/Screen/Play/GameView.h"

class GameCompetition : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameCompetition;

    explicit GameCompetition(EViewId id);
    ~GameCompetition() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    void Close() override;
    void Dispose() override;
    void Reset() override;

    // Dresses the pet for the contest from the saved outfit.
    void EnterDress();
    // Whether a contest is on: its backdrop "Image_bg" shows only then (the layout's root always
    // shows on the play screen). The shell has no contest and answers false.
    bool IsShowCompetition() const { return false; }
    // "Panel_thank" of the layout; null without one.
    engine::Node *thank_panel() const;
};
