#include "Implementary/Screen/Play/Game/GameMenu.h"

#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

GameMenu::GameMenu(EViewId id) : GameView(id) {}

GameMenu::~GameMenu() = default;

void GameMenu::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GameMenu::InitView");
    AttachStateHandlers(StateActiveCallback(this, &GameMenu::game_state_enter),
                        StateActiveCallback(this, &GameMenu::game_state_exit));
}

void GameMenu::RefreshData() {
    GameView::RefreshData();
    Record("GameMenu::RefreshData");
}

float GameMenu::ActionEnter() {
    Record("GameMenu::ActionEnter");
    return GameView::ActionEnter();
}

float GameMenu::ActionExit() {
    Record("GameMenu::ActionExit");
    return GameView::ActionExit();
}

void GameMenu::Open() {
    GameView::Open();
    Record("GameMenu::Open");
}

void GameMenu::Close() {
    GameView::Close();
    Record("GameMenu::Close");
    RuntimeInfo::SharedPropCollection()->PropsClear();
    RuntimeInfo::SharedGoodCollection()->GoodsClear();
}

void GameMenu::Dispose() {
    GameView::Dispose();
    Record("GameMenu::Dispose");
    DetachStateHandlers();
}

void GameMenu::Reset() {
    Record("GameMenu::Reset");
    GameView::Reset();
}

void GameMenu::game_state_enter(BaseState *state) {
    engine::Log::debug(kGameLogTag, "GameMenu::game_state_enter %d", state->state_id());
    if (state->state_id() == kGameStateInteractive) RuntimeInfo::SharedGoodCollection()->GoodsGoReady();
    if (state->state_id() == kGameStateDressup) dressup_enter(state);
}

void GameMenu::game_state_exit(BaseState *state) {
    engine::Log::debug(kGameLogTag, "GameMenu::game_state_exit %d", state->state_id());
}

void GameMenu::dressup_enter(BaseState *) {
    Record("GameMenu::dressup_enter");
}

void GameMenu::HandleUnlock(const int &shop_item) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleUnlock %d", shop_item);
}

void GameMenu::ItemOnTouch() {
    Record("GameMenu::ItemOnTouch");
}

void GameMenu::ItemOnRelease() {
    Record("GameMenu::ItemOnRelease");
}

void GameMenu::EnterSubMenu() {
    Record("GameMenu::EnterSubMenu");
}

void GameMenu::EnterXierduoSelect() {
    Record("GameMenu::EnterXierduoSelect");
}

void GameMenu::EnterYanyaoshuiSelect() {
    Record("GameMenu::EnterYanyaoshuiSelect");
}

void GameMenu::EnterZhijiadaoSelect() {
    Record("GameMenu::EnterZhijiadaoSelect");
}

void GameMenu::RefreshSkinSelect(GameProp *, GameMonster *, const std::vector<int> &res_ids) {
    engine::Log::debug(kGameLogTag, "GameMenu::RefreshSkinSelect %zu", res_ids.size());
}

void GameMenu::HandleRoomSelect(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleRoomSelect %d", static_cast<int>(room));
}

void GameMenu::HandleRoomSelectComplete(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleRoomSelectComplete %d", static_cast<int>(room));
    RuntimeInfo *runtime = RuntimeInfo::SharedRuntimeInfo();
    if (room == runtime->GetCurPlayRoom()) return;
    runtime->EnterGameRoom(room);
}

void GameMenu::RefreshRoomBtns(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::RefreshRoomBtns %d", static_cast<int>(room));
    RuntimeInfo::SharedEconomyManager()->ClearEconomyManager();
}

void GameMenu::EnterAllUI() {
    Record("GameMenu::EnterAllUI");
}

void GameMenu::ExitAllUI() {
    Record("GameMenu::ExitAllUI");
}

void GameMenu::HandleInteractiveArrowUp() {
    Record("GameMenu::HandleInteractiveArrowUp");
}

void GameMenu::HandleInteractiveArrowDown() {
    Record("GameMenu::HandleInteractiveArrowDown");
}

void GameMenu::HandleShowerArrowUp() {
    Record("GameMenu::HandleShowerArrowUp");
}

void GameMenu::HandleShowerArrowDown() {
    Record("GameMenu::HandleShowerArrowDown");
}

void GameMenu::HandleDressupArrowUp() {
    Record("GameMenu::HandleDressupArrowUp");
}

void GameMenu::HandleDressupArrowDown() {
    Record("GameMenu::HandleDressupArrowDown");
}

void GameMenu::HandleSubMenuArrowUp() {
    Record("GameMenu::HandleSubMenuArrowUp");
}

void GameMenu::HandleSubMenuArrowDown() {
    Record("GameMenu::HandleSubMenuArrowDown");
}

void GameMenu::EnterLaoShu() {
    Record("GameMenu::EnterLaoShu");
    laoshu_shown_ = true;
}

void GameMenu::ExitLaoShu(const std::function<void()> &callback) {
    Record("GameMenu::ExitLaoShu");
    if (!laoshu_shown_) return;
    laoshu_shown_ = false;
    if (callback) callback();
}

void GameMenu::GoLaoShuTips() {
    Record("GameMenu::GoLaoShuTips");
}

void GameMenu::StopLaoShuTips() {
    Record("GameMenu::StopLaoShuTips");
}

void GameMenu::EnterShuiQiang() {
    Record("GameMenu::EnterShuiQiang");
}

void GameMenu::ExitShuiQiang() {
    Record("GameMenu::ExitShuiQiang");
}
