#include "Implementary/GameObject/Goods/GameGood.h"

GameGood *GameGood::Create() {
    GameGood *good = new GameGood();
    good->autorelease();
    return good;
}

GameGood::GameGood() {
    object_type_ = kGameObjectGood;
}

GameGood::~GameGood() = default;

bool GameGood::IsGoodClear(GameProp *) {
    if (!fsm_ || IsOnReady()) return true;
    return IsOnHit();
}

void GameGood::OnRelease() {
    if (!OnReleaseMoment()) return;
    SetVisible(true);
    OnReleaseEvent();
}

bool GameGood::OnReleaseMoment() {
    return true;
}

void GameGood::OnReleaseEvent() {
    GoActive();
}
