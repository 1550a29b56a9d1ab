#pragma once
// The tool menu of the play screen (view 15): room tabs, the toy, care-tool and clothing lists and
// the close-up care panels. A shell so far: it logs what it is asked, attaches its handlers to the
// play states 2 to 7 when it is built (removed when disposed), readies the goods on entering the toy
// room, switches rooms from its tabs and clears the props and goods when it closes. Built, it
// binds the six goods to their armatures; its mouse panel gives the wind-up mouse its winding area.
#include <functional>
#include <vector>

#include "Implementary/Data/EGameRoomType.h"
#include "Implementary/Screen/Play/GameView.h"
#include "engine/base/Vec2.h"

namespace engine {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

class BaseState;
class GameMonster;
class GameProp;

class GameMenu : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameMenu;

    explicit GameMenu(EViewId id);
    ~GameMenu() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    // Also clears every prop and good.
    void Close() override;
    void Dispose() override;
    void Reset() override;
    void HandleUnlock(const int &shop_item) override;

    // A prop or toy is dragged / was released.
    void ItemOnTouch();
    void ItemOnRelease();
    void EnterSubMenu();
    void EnterXierduoSelect();
    void EnterYanyaoshuiSelect();
    void EnterZhijiadaoSelect();
    // The skin picker of a care tool over the menu.
    void RefreshSkinSelect(GameProp *prop, GameMonster *monster, const std::vector<int> &res_ids);
    void HandleRoomSelect(const EGameRoomType &room);
    // Switches to the room; the room already shown changes nothing.
    void HandleRoomSelectComplete(const EGameRoomType &room);
    // Also empties the progress cool-downs.
    void RefreshRoomBtns(const EGameRoomType &room);
    void EnterAllUI();
    void ExitAllUI();
    void HandleInteractiveArrowUp();
    void HandleInteractiveArrowDown();
    void HandleShowerArrowUp();
    void HandleShowerArrowDown();
    void HandleDressupArrowUp();
    void HandleDressupArrowDown();
    void HandleSubMenuArrowUp();
    void HandleSubMenuArrowDown();
    // The wind-up mouse panel; leaving it runs the callback once the panel is closed, and nothing
    // happens when it is not shown.
    void EnterLaoShu();
    void ExitLaoShu(const std::function<void()> &callback);
    void GoLaoShuTips();
    void StopLaoShuTips();
    void EnterShuiQiang();
    void ExitShuiQiang();

    // The handlers of the play states; entering the dress-up room goes on in dressup_enter.
    void game_state_enter(BaseState *state);
    void game_state_exit(BaseState *state);
    void dressup_enter(BaseState *state);

    bool laoshu_shown() const { return laoshu_shown_; }
    // The clothing sub-menu list and its cell model, which the wardrobe props read; none in the shell.
    engine::ui::ListView *sub_menu_list() const { return sub_menu_list_; }
    engine::ui::Widget *cell_model() const { return cell_model_; }

private:
    // The six goods on their armatures, each with its lock badge.
    void BindGoods();

    bool laoshu_shown_ = false;
    engine::ui::ListView *sub_menu_list_ = nullptr;
    engine::ui::Widget *cell_model_ = nullptr;
};
