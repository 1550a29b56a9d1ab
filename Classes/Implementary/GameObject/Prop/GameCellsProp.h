#pragma once
// A clothing category of the wardrobe (props 10 to 15): a button of the dress-up room's clothing
// menu that fills the sub-menu with the category's skin cells, each with its own lock badge. A
// tapped cell unlocks the skin when needed and dresses the pet's dress-up monsters (skin images and
// skeleton slots) with it through their dress events.
#include <string>
#include <vector>

#include "Implementary/GameObject/Prop/GameProp.h"

class GameSpineSlotMonster;

namespace engine {
namespace ui {
class ListView;
}  // namespace ui
}  // namespace engine

class GameCellsProp : public GameProp {
public:
    // Events of the prop row and of the dress-up row.
    enum ECellsEvent {
        kEventChangeMonsterRes = 300,
        kEventDefaultSkin = 302,
        kEventTakeOffCell = 303,
        kEventEveryTarget = 304,
        kEventSkinMonster = 305,
        kEventUndressMonsters = 306,
        kEventChangeItemByIndex = 309,
        kEventChangeItemPairs = 310,
        kEventChangeItemDefault = 313,
    };
    // Monster events of dressing.
    static constexpr int kMonsterDressUp = 200;
    static constexpr int kMonsterDressDown = 201;
    // Lock badge of a skin for a video the host has ready, and what a refused unlock shows.
    static constexpr int kSkinVideoBadge = 706;
    static constexpr int kRefusedVideoBadge = 703;
    static constexpr int kCellSound = 1;
    // In the dress-up room: a cell's height and the list's width, and the height of a list that scrolls.
    static constexpr float kCellHeight = 102.0f;
    static constexpr float kListWidth = 92.0f;
    static constexpr float kScrollListHeight = 480.0f;
    static constexpr int kCellsWithoutScroll = 5;

    static GameCellsProp *Create();
    GameCellsProp();
    ~GameCellsProp() override;

    // The skin index worn, -1 for none.
    int cur_index() const { return cur_index_; }
    // Fills the clothing list with this category's cells.
    void RefreshSubIcons(engine::ui::ListView *list, engine::ui::Widget *model);
    // Puts the current skin on the monsters (nothing for -1); by the player it also counts as use.
    void DressUp(int skin_index, bool by_player);
    void DressDown();
    void DressupDefault();
    // The monsters the current skin dresses; with set, their dress index is written. Answers the count.
    int GetDressupMonster(std::vector<GameMonster *> &monsters, bool set_dress_index);
    // The slot names and picture names of a skin, for dressing a contestant.
    void GetDressupMonsterSlotAttachmentInfo(int skin_index, std::vector<std::string> &slots,
                                             std::vector<std::string> &images);
    // Event 302's skin, -1 without one.
    int GetDefaultDressupIndex() const;
    bool IsNeedRemove() const;
    bool IsDress() const { return cur_index_ != -1; }
    // Forgets the skin worn (a suit or a piece that replaces it was chosen elsewhere).
    void dressClean() { cur_index_ = -1; }
    GameMonster *GetOneTarget();
    int GetCurIconId() const;
    // Only the k-th prop of the 309 lists shows.
    void ChangeItem(int index);
    // The first prop of every 310 list shows, then the second of every list hides.
    void ChangeItem();
    void ChangeItemDefault();
    // Keeps in a, in order, what b also holds.
    static void RemoveSameElement(std::vector<int> &a, const std::vector<int> &b);
    // Offered; they do nothing.
    void RefreshSubItemLockInfo() {}
    int GetCurSubIcon(int /*index*/) const { return 0; }
    void OnSelectIcon() {}
    void event_submenu_change_monster_res(int event_id);

    // The first fill of any category does not scroll the list; later ones do. A new process's state
    // back, for tests.
    static void ResetSubIconsFilled();

    void InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                  bool record) override;
    using GameProp::InitProp;
    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Clear() override;
    // The prop row, then the dress-up row.
    bool ExistFsmEvent(int event_id) const override;
    // Always true, whatever the gate answered.
    bool UserTouchBegin(int touch_id, const engine::Vec2 &location, int order_check) override;
    using GameProp::UserTouchBegin;
    // Then rocks and opens the cell list.
    bool UserTouchEnd(int touch_id, const engine::Vec2 &location) override;
    bool IsCurMission(EGameMissionType mission) override;
    void register_fsm() override;
    // Triggered or hit, a category runs straight on to done and back to active.
    void state_on_trigger_enter(BaseState *state) override;
    void state_on_hit_enter(BaseState *state) override;
    void state_done_enter(BaseState *state) override;

private:
    bool DressupExistEvent(int event_id) const;
    // A tap on the cell of skin s: the unlock flow, then the skin goes on.
    void TapCell(int skin_index, engine::ui::Widget *cell, engine::Node *badge);
    // The text of the dress-up row's Res entry, empty when that entry or its text is missing.
    std::string ResText(int res_index) const;

    int cur_index_ = -1;
    engine::ui::Widget *widget_ = nullptr;  // retained: the prop may outlive the tool menu's layout
};
