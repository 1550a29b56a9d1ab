#include "Implementary/Screen/Play/Game/GameCompetition.h"

#include "engine/ui/Helper.h"

GameCompetition::GameCompetition(EViewId id) : GameView(id) {}

GameCompetition::~GameCompetition() = default;

void GameCompetition::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GameCompetition::InitView");
}

void GameCompetition::RefreshData() {
    GameView::RefreshData();
    Record("GameCompetition::RefreshData");
}

float GameCompetition::ActionEnter() {
    Record("GameCompetition::ActionEnter");
    return GameView::ActionEnter();
}

float GameCompetition::ActionExit() {
    Record("GameCompetition::ActionExit");
    return GameView::ActionExit();
}

void GameCompetition::Open() {
    GameView::Open();
    Record("GameCompetition::Open");
}

void GameCompetition::Close() {
    GameView::Close();
    Record("GameCompetition::Close");
}

void GameCompetition::Dispose() {
    GameView::Dispose();
    Record("GameCompetition::Dispose");
}

void GameCompetition::Reset() {
    Record("GameCompetition::Reset");
    GameView::Reset();
}

void GameCompetition::EnterDress() {
    Record("GameCompetition::EnterDress");
}

engine::Node *GameCompetition::thank_panel() const {
    return root() ? engine::ui::Helper::seekNodeByName(root(), "Panel_thank") : nullptr;
}
