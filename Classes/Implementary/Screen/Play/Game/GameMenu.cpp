#include "Implementary/Screen/Play/Game/GameMenu.h"

#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/WindUpMouse.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Shared/Tools/BaseState.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

GameMenu::GameMenu(EViewId id) : GameView(id) {}

GameMenu::~GameMenu() = default;

void GameMenu::InitView(engine::Node *root) {
    GameView::InitView(root);
    Record("GameMenu::InitView");
    BindGoods();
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

void GameMenu::BindGoods() {
    // By good type; a shell root without the goods' page binds nothing.
    static const char *const kGoodArmatures[kGoodTypeCount] = {
        "ani_yinyue", "ani_qiu", "ani_shuiqiang", "ani_laoshu", "ani_xiaochuang", "ani_xiaoche"};
    if (!root()) return;
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    for (int type = 0; type < kGoodTypeCount; ++type) {
        auto *armature = dynamic_cast<engine::Armature *>(
            engine::ui::Helper::seekNodeByName(root(), kGoodArmatures[type]));
        GameGood *good = goods->game_good(static_cast<EGameGoodType>(type));
        if (!armature || !good) continue;
        good->InitGood(static_cast<EGameGoodType>(type), armature,
                       engine::ui::Helper::seekNodeByName(armature, "Image_lock"), true);
    }
}

void GameMenu::EnterLaoShu() {
    Record("GameMenu::EnterLaoShu");
    laoshu_shown_ = true;
    auto *mouse =
        dynamic_cast<WindUpMouse *>(RuntimeInfo::SharedGoodCollection()->game_good(kGoodWindUpMouse));
    engine::Node *panel = root() ? engine::ui::Helper::seekNodeByName(root(), "Panel_laoshu") : nullptr;
    auto *touch =
        panel ? dynamic_cast<engine::ui::Widget *>(engine::ui::Helper::seekNodeByName(panel, "Panel_touch"))
              : nullptr;
    if (mouse && touch) mouse->AddMouseTouchListener(touch);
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
