#include "Implementary/Screen/Play/Game/GamePhotography.h"

GamePhotography::GamePhotography(EViewId id) : GameView(id) {}

GamePhotography::~GamePhotography() = default;

void GamePhotography::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GamePhotography::InitView");
}

void GamePhotography::RefreshData() {
    GameView::RefreshData();
    Record("GamePhotography::RefreshData");
}

float GamePhotography::ActionEnter() {
    Record("GamePhotography::ActionEnter");
    return GameView::ActionEnter();
}

float GamePhotography::ActionExit() {
    Record("GamePhotography::ActionExit");
    return GameView::ActionExit();
}

void GamePhotography::Open() {
    GameView::Open();
    Record("GamePhotography::Open");
}

void GamePhotography::Close() {
    GameView::Close();
    Record("GamePhotography::Close");
}

void GamePhotography::Dispose() {
    GameView::Dispose();
    Record("GamePhotography::Dispose");
}

void GamePhotography::Reset() {
    Record("GamePhotography::Reset");
    GameView::Reset();
}
