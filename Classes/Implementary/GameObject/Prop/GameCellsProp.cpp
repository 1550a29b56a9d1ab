/*
 * Runs one clothing category of the wardrobe: a touch on its widget fills the menu's shared list
 * with cells, a tap on a cell goes through the shop, and the shop's callback dresses the pet's
 * monsters. The chosen skin travels in cur_index_, which TapCell or DressupDefault sets before
 * DressUp; GetDressupMonster turns it into one Res id per monster and stores that in the monster's
 * info. Events on the prop's rows decide how the Res list is laid out and which other monsters or
 * props change too. Callbacks carry the prop's life holder and test it, so they do nothing once
 * the prop is gone.
 */
#include "Implementary/GameObject/Prop/GameCellsProp.h"

#include <memory>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticDressupProp.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticProp.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kRockAngle = 4.0f;
constexpr float kRockSwing = 0.1f;
constexpr float kMarginBetweenCells = -10.0f;
constexpr float kMarginInDressupRoom = 10.0f;
constexpr float kScrollDelay = 0.01f;
constexpr float kScrollTime = 0.3f;

// Process-wide: whether any category has filled the list yet.
bool g_sub_icons_filled = false;

GameMenu *ToolMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
}

// A node held for as long as the callbacks that share the holder live.
std::shared_ptr<engine::Node> Hold(engine::Node *node) {
    if (!node) return nullptr;
    // The holder owns one reference and its deleter gives it back when the last copy goes. This
    // lets TapCell's callbacks use the badge even if the list has been emptied since the tap.
    node->retain();
    return std::shared_ptr<engine::Node>(node, [](engine::Node *held) { held->release(); });
}

}  // namespace

GameCellsProp *GameCellsProp::Create() {
    GameCellsProp *prop = new GameCellsProp();
    // The caller has to retain the prop to keep it beyond the current autorelease pool.
    prop->autorelease();
    return prop;
}

GameCellsProp::GameCellsProp() = default;

GameCellsProp::~GameCellsProp() {
    if (widget_) {
        // The widget's parent may keep it alive after this prop, so the listener is taken off
        // before the reference is given back.
        widget_->addTouchEventListener(nullptr);
        widget_->release();
    }
}

void GameCellsProp::ResetSubIconsFilled() {
    // The flag is shared by all categories, so after this the next fill, whichever category makes
    // it, counts as the first again and does not scroll.
    g_sub_icons_filled = false;
}

// ---- binding and touches ---------------------------------------------------------------------------

void GameCellsProp::InitProp(EGamePropType type, engine::ui::Widget *widget, engine::Node *lock_badge,
                             bool record) {
    GameProp::InitProp(type, widget, lock_badge, record);
    if (widget_ != widget) {
        // Retained before the old widget is released, since that release could free a new widget
        // which only the old one holds, such as its child. Binding the same widget again skips
        // this block, so its reference is not counted twice, and only the listener is set anew.
        if (widget) widget->retain();
        if (widget_) {
            widget_->addTouchEventListener(nullptr);
            widget_->release();
        }
        widget_ = widget;
    }
    if (!widget_) return;
    widget_->setTouchEnabled(true);
    // The listener captures the life holder and not the prop, because the widget can outlast it.
    // KeepAlive then holds the prop until the handler returns, even if the handler drops the last
    // outside reference.
    std::shared_ptr<GameObject *> life = this->life();
    widget_->addTouchEventListener([life](engine::Ref *, engine::ui::Widget::TouchEventType type) {
        auto *self = static_cast<GameCellsProp *>(*life);
        if (!self) return;
        KeepAlive hold(self);
        // Every call passes touch id -1 and this zero point, so the handlers cannot learn from
        // them where the finger is.
        const engine::Vec2 origin(0.0f, 0.0f);
        switch (type) {
            case engine::ui::Widget::TouchEventType::BEGAN:
                self->UserTouchBegin(-1, origin, 0);
                break;
            case engine::ui::Widget::TouchEventType::MOVED:
                self->UserTouchMove(-1, origin);
                break;
            case engine::ui::Widget::TouchEventType::ENDED:
                self->UserTouchEnd(-1, origin);
                break;
            case engine::ui::Widget::TouchEventType::CANCELED:
                self->UserTouchCancelled(-1, origin);
                break;
        }
    });
}

bool GameCellsProp::UserTouchBegin(int touch_id, const engine::Vec2 &location, int order_check) {
    GameProp::UserTouchBegin(touch_id, location, order_check);
    // The base's answer is dropped: the category takes the touch in every case.
    return true;
}

bool GameCellsProp::UserTouchEnd(int touch_id, const engine::Vec2 &location) {
    const bool answer = GameProp::UserTouchEnd(touch_id, location);
    if (engine::Scene *screen = engine::Director::getInstance()->getRunningScene()) {
        // Handed to the running scene with a zero delay instead of run here, so the node is tested
        // inside the call, when it is used. The rotation goes back to 0 first, so a second tap
        // during a rock does not start from a tilted node.
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            screen, 0.0f, SelfCall([](GameProp *self) {
                if (!self->node()) return;
                self->node()->setRotation(0.0f);
                ActionCollection::SharedActionCollection()->RockNode(self->node(), kRockAngle, false,
                                                                     kRockSwing, true);
            }));
    }
    GameMenu *menu = ToolMenu();
    if (!menu) {
        GAME_CHECK_FAILED();
        return answer;
    }
    // The list is filled with this category's cells before the sub menu is entered, so the menu
    // does not open on those of the category before. Without a menu the touch still counts and the
    // base's answer is returned.
    RefreshSubIcons(menu->sub_menu_list(), menu->cell_model());
    menu->EnterSubMenu();
    return answer;
}

// ---- the cell list ---------------------------------------------------------------------------------

void GameCellsProp::RefreshSubIcons(engine::ui::ListView *list, engine::ui::Widget *model) {
    GameMenu *menu = ToolMenu();
    const StaticDressupProp *row = static_dressup_prop();
    if (!menu || !row || !list || !model) {
        GAME_CHECK_FAILED();
        return;
    }
    const std::vector<int> icons = row->icons();
    // The event may stand on either row, the prop's or the dress-up one, since ExistFsmEvent asks
    // both.
    const bool take_off = ExistFsmEvent(kEventTakeOffCell);
    const int count = static_cast<int>(icons.size()) + (take_off ? 1 : 0);

    // Shown while it is copied, because a clone takes over the model's visibility; it is hidden
    // again after the loop.
    model->setVisible(true);
    list->setItemsMargin(kMarginBetweenCells);
    list->removeAllItems();
    list->setItemModel(model);
    // Only the dress-up room resizes the list. Up to kCellsWithoutScroll cells it gets a height of
    // one kCellHeight per cell and a wider margin; above that it keeps the tight margin and a
    // fixed height, and the cells scroll.
    if (RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom() == kRoomDressup) {
        if (count <= kCellsWithoutScroll) {
            list->setItemsMargin(kMarginInDressupRoom);
            list->setContentSize(engine::Size(kListWidth, kCellHeight * static_cast<float>(count)));
        } else {
            list->setContentSize(engine::Size(kListWidth, kScrollListHeight));
        }
    }

    for (int c = 0; c < count; ++c) {
        // The take-off cell comes first and shifts the skins by one: with 5 icons and a take-off
        // cell, c runs from 0 to 5 and skin from -1 to 4. Without it, c and skin are equal.
        const int skin = take_off ? c - 1 : c;
        auto *cell = dynamic_cast<engine::ui::ImageView *>(model->clone());
        if (!cell) {
            // A failed clone costs one cell only; the others still carry the right skin, as it
            // comes from c and not from the position in the list.
            GAME_CHECK_FAILED();
            continue;
        }
        cell->setTag(skin);
        list->pushBackCustomItem(cell);
        // The take-off cell keeps the model's own picture and gets neither badge nor listener
        // here. The jump also keeps -1 from being used as an index into icons.
        if (skin == -1) continue;
        const StaticRes *icon =
            StaticResTbl::SharedStaticResTbl()->static_res(icons[static_cast<size_t>(skin)]);
        if (icon) {
            cell->loadTexture(icon->res(), engine::ui::TextureResType::PLIST);
        } else {
            GAME_CHECK_FAILED();
        }
        // A missing badge does not stop the cell from being tapped: it goes on as null, and
        // TapCell's callbacks test for that.
        engine::Node *badge = cell->getChildByName("Image_lock");
        if (!badge) {
            GAME_CHECK_FAILED();
        } else if (!EconomyManager::ShowShopLock(row->skin_item_id(skin), badge, kSkinVideoBadge)) {
            GAME_CHECK_FAILED();
        }
        // The listener lives on the cell, so the cell and its badge are there whenever it runs.
        std::shared_ptr<GameObject *> life = this->life();
        menu->AddTouchListener(
            cell,
            [life, skin, cell, badge] {
                auto *self = static_cast<GameCellsProp *>(*life);
                if (self) self->TapCell(skin, cell, badge);
            },
            false, kCellSound);
    }
    model->setVisible(false);

    // The first fill leaves the list where it is; later fills, by this or another category, scroll
    // to the top, because the shared list may still stand where the last category left it.
    if (!g_sub_icons_filled) {
        g_sub_icons_filled = true;
        return;
    }
    // On the list itself, so a list that goes first takes its scroll with it.
    engine::ui::ListView *scrolled = list;
    ActionCollection::SharedActionCollection()->DelayTimeFunc(
        scrolled, kScrollDelay,
        engine::CallFunc::create([scrolled] { scrolled->scrollToTop(kScrollTime, true); }));
}

void GameCellsProp::TapCell(int skin_index, engine::ui::Widget *cell, engine::Node *badge) {
    const StaticDressupProp *row = static_dressup_prop();
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    // Read now and captured by value, so the callbacks need no row when they run.
    const int shop_item = row->skin_item_id(skin_index);
    std::shared_ptr<GameObject *> life = this->life();
    std::shared_ptr<engine::Node> held_badge = Hold(badge);
    // Nothing is worn at the tap itself. Dressing waits in this callback, which does not count on
    // the prop still being there or on the cell still being in the list.
    auto done = [life, skin_index, shop_item, held_badge] {
        auto *self = static_cast<GameCellsProp *>(*life);
        if (!self) return;
        KeepAlive hold(self);
        if (held_badge) held_badge->setVisible(false);
        // Has to be set before DressUp: GetDressupMonster picks the Res ids by cur_index_, while
        // DressUp's own argument serves only for the -1 test and the mission.
        self->cur_index_ = skin_index;
        self->DressUp(skin_index, true);
        if (GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_) role->CheckRoleRest();
        RuntimeInfo::SharedNeedsCollection()->NeedItemStartCloth(shop_item);
    };
    auto refused = [shop_item, held_badge] {
        // Only a video item gets its badge drawn again after a refusal; for other items it stays
        // as RefreshSubIcons set it.
        if (!held_badge || !EconomyManager::IsVideoShopItem(shop_item)) return;
        EconomyManager::ShowShopLock(shop_item, held_badge.get(), kRefusedVideoBadge);
    };
    const engine::Vec2 from =
        cell ? cell->convertToWorldSpace(cell->getAnchorPointInPoints()) : engine::Vec2();
    RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(shop_item, done, refused, from);
}

// ---- dressing --------------------------------------------------------------------------------------

void GameCellsProp::DressUp(int skin_index, bool by_player) {
    // No skin chosen means no change at all; taking everything off is the work of DressDown.
    if (skin_index == -1) return;
    KeepAlive hold(this);
    std::vector<GameMonster *> monsters;
    // Passing true writes the chosen Res id into each monster's info, which the loop below reads
    // back as dress_index.
    GetDressupMonster(monsters, true);
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    for (GameMonster *monster : monsters) {
        MonsterInfo *info = monster->monster_info();
        if (!info) continue;
        // A Res entry of 0 is a request and not a piece. A monster that gets it is sent the
        // dress-down event and ends with -1, the value for wearing nothing, so 0 does not stay in
        // its info. Default dressing also comes through here but leaves the saved record alone.
        if (info->dress_index() == 0) {
            // Nothing to show: index 0 takes the piece off, and the player's take-off is saved too.
            monster->HandleFsmEvent(kMonsterDressDown);
            info->set_dress_index(-1);
            auto *slot = dynamic_cast<GameSpineSlotMonster *>(monster);
            if (by_player && slot) slot->ForgetDressUp();
            continue;
        }
        // Slot monsters are called directly because they need to know whether the player chose;
        // the event sent to the other kinds carries no such flag.
        if (auto *slot = dynamic_cast<GameSpineSlotMonster *>(monster)) {
            slot->MonsterDressUp(by_player);
        } else {
            monster->HandleFsmEvent(kMonsterDressUp);
        }
        const StaticMonster *monster_row = monster->static_monster();
        // The sound belongs to the monster's row, so a skin that dresses several monsters can
        // start several sounds. The value -1 means the row has none, and default dressing is
        // silent.
        const int sound = monster_row ? monster_row->sound_id(1) : -1;
        if (by_player && sound != -1) audio->PlayEffect(sound, false);
    }
    const StaticDressupProp *row = static_dressup_prop();
    // Runs after the dressing loop, so a monster named by this event ends bare even if it was
    // dressed a moment ago. It applies to default dressing as well.
    if (row && row->ExistEventId(kEventUndressMonsters)) {
        for (int row_id : row->GetEventsParm(kEventUndressMonsters, 1)) {
            GameMonster *monster = MonsterOfRowId(row_id);
            if (!monster || !monster->monster_info()) {
                GAME_CHECK_FAILED();
                continue;
            }
            monster->HandleFsmEvent(kMonsterDressDown);
            monster->monster_info()->set_dress_index(-1);
        }
    }
    // Default dressing ends here: it counts as no use of the prop, ends no need and earns no
    // progress.
    if (!by_player) return;
    if (prop_info_) prop_info_->use();
    const auto mission = static_cast<EGameMissionType>(MissionOf(skin_index));
    // NeedItemEnd is asked first, and progress for the prop is added only when it answers false,
    // so a tap that ends a need adds none here.
    if (!RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
            mission, [] { return true; }, false)) {
        RuntimeInfo::SharedEconomyManager()->AddUserProgressForProp(prop_type_);
    }
}

int GameCellsProp::GetDressupMonster(std::vector<GameMonster *> &monsters, bool set_dress_index) {
    monsters.clear();
    const StaticDressupProp *row = static_dressup_prop();
    if (!row) {
        GAME_CHECK_FAILED();
        return 0;
    }
    // A skin whose Res entry is missing dresses nothing on that monster (the accessor logs).
    auto take = [&monsters, set_dress_index](GameMonster *monster, int res) {
        // A monster skipped here keeps the dress_index it had, since the write comes after the
        // test.
        if (res == -1 || !monster->monster_info()) return;
        if (set_dress_index) monster->monster_info()->set_dress_index(res);
        monsters.push_back(monster);
    };
    // With this event the Res list holds one block of icon_count entries per target position. With
    // 4 icons, 3 targets and cur_index_ 2, the targets take entries 2, 6 and 10. A target that is
    // not counted still uses up its block, because t is its position among all targets.
    if (row->ExistEventId(kEventEveryTarget)) {
        const int icon_count = row->icon_size();
        // The zero test stands before the modulo, which would otherwise divide by zero. A list
        // that is no whole number of blocks is refused, as the offsets would point at the wrong
        // skins.
        if (cur_index_ == -1 || icon_count == 0 || row->res().size() % static_cast<size_t>(icon_count) != 0) {
            GAME_CHECK_FAILED();
            return 0;
        }
        for (size_t t = 0; t < targets_info_.size(); ++t) {
            if (!CountsByPosition(t) || targets_info_[t].type != kGameObjectMonster) continue;
            GameMonster *monster = MonsterOfRowId(targets_info_[t].id);
            if (!monster) {
                GAME_CHECK_FAILED();
                continue;
            }
            take(monster, row->res_id(cur_index_ + static_cast<int>(t) * icon_count));
        }
    } else if (row->ExistEventId(kEventSkinMonster)) {
        // Here each skin has its own monster: an entry with skin 3 in place 1 and row id 20 in
        // place 2 sends skin 3 to the monster of row 20. The first entry that matches wins, and
        // the Res id is read without a block offset.
        if (cur_index_ == -1) {
            GAME_CHECK_FAILED();
            return 0;
        }
        GameMonster *monster = nullptr;
        for (const StaticEvent::EventList &entry : row->GetEvents(kEventSkinMonster)) {
            if (entry.size() > 2 && entry[1] == cur_index_) {
                monster = MonsterOfRowId(entry[2]);
                break;
            }
        }
        if (!monster) {
            GAME_CHECK_FAILED();
            return 0;
        }
        take(monster, row->res_id(cur_index_));
    } else {
        // With neither event only the first target is dressed, and further targets are ignored.
        GameMonster *monster = GetOneTarget();
        if (!monster) {
            GAME_CHECK_FAILED();
            return 0;
        }
        take(monster, row->res_id(cur_index_));
    }
    return static_cast<int>(monsters.size());
}

void GameCellsProp::DressDown() {
    for (size_t t = 0; t < targets_info_.size(); ++t) {
        if (!CountsByPosition(t) || targets_info_[t].type != kGameObjectMonster) continue;
        GameMonster *monster = MonsterOfRowId(targets_info_[t].id);
        if (!monster || !monster->monster_info()) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The index is reset before the event goes out, so a handler that reads it already finds
        // -1. cur_index_ is left as it is.
        monster->monster_info()->set_dress_index(-1);
        monster->HandleFsmEvent(kMonsterDressDown);
    }
}

void GameCellsProp::DressupDefault() {
    // This test has to come first, because GetDefaultDressupIndex answers -1 both for a row
    // without the event and for a default of wearing nothing. The first case must leave the pet as
    // it is; the second undresses it.
    if (!DressupExistEvent(kEventDefaultSkin)) return;
    const int skin = GetDefaultDressupIndex();
    if (skin == -1) {
        DressDown();
        return;
    }
    cur_index_ = skin;
    DressUp(skin, false);
}

int GameCellsProp::GetDefaultDressupIndex() const {
    const StaticDressupProp *row = static_dressup_prop();
    if (!row || !row->ExistEventId(kEventDefaultSkin)) return -1;
    return row->GetEventParm(kEventDefaultSkin, 1);
}

std::string GameCellsProp::ResText(int res_index) const {
    const StaticDressupProp *row = static_dressup_prop();
    if (!row) return std::string();
    // For these categories the Res entry is the id of a game string, and the string is what the
    // slot gets as its image.
    const int text_id = row->res_id(res_index);
    return text_id == -1 ? std::string() : GameStringTbl::SharedGameStringTbl()->str(text_id);
}

void GameCellsProp::GetDressupMonsterSlotAttachmentInfo(int skin_index, std::vector<std::string> &slots,
                                                        std::vector<std::string> &images) {
    // Slots and images are appended in pairs, so an entry in one belongs to the entry at the same
    // place in the other. Neither list is cleared here, so the caller passes them in empty or with
    // equal lengths.
    const StaticDressupProp *row = static_dressup_prop();
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    if (!row->ExistEventId(kEventEveryTarget)) {
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(GetOneTarget());
        if (!slot) {
            GAME_CHECK_FAILED();
            return;
        }
        slots.push_back(slot->slot_name());
        // An index of -1 falls back to the row's default; if that is -1 as well, the slot is still
        // listed, with an empty image name.
        if (skin_index == -1) skin_index = GetDefaultDressupIndex();
        images.push_back(skin_index == -1 ? std::string() : ResText(skin_index));
        return;
    }
    const int icon_count = row->icon_size();
    if (icon_count == 0 || row->res().size() % static_cast<size_t>(icon_count) != 0) {
        GAME_CHECK_FAILED();
        return;
    }
    // Without a skin, the default one, offset by the block of the first counted target only; no
    // default leaves every slot empty.
    const int fallback = GetDefaultDressupIndex();
    int skin = skin_index;
    for (size_t t = 0; t < targets_info_.size(); ++t) {
        if (!CountsByPosition(t) || targets_info_[t].type != kGameObjectMonster) continue;
        auto *slot = dynamic_cast<GameSpineSlotMonster *>(MonsterOfRowId(targets_info_[t].id));
        if (!slot) {
            GAME_CHECK_FAILED();
            continue;
        }
        slots.push_back(slot->slot_name());
        if (skin == -1 && fallback != -1) skin = fallback + static_cast<int>(t) * icon_count;
        images.push_back(skin == -1 ? std::string() : ResText(skin));
    }
}

GameMonster *GameCellsProp::GetOneTarget() {
    // Only the first target counts: if it is not a monster the answer is null, even when a later
    // target is one.
    if (targets_info_.empty() || targets_info_.front().type != kGameObjectMonster) return nullptr;
    return MonsterOfRowId(targets_info_.front().id);
}

bool GameCellsProp::IsNeedRemove() const {
    const StaticProp *row = static_prop();
    return row && row->ExistEventId(kEventTakeOffCell);
}

int GameCellsProp::GetCurIconId() const {
    const StaticDressupProp *row = static_dressup_prop();
    // Covers the time before a choice, when cur_index_ is -1.
    if (!row || cur_index_ < 0) return -1;
    return row->icon_id(cur_index_);
}

bool GameCellsProp::IsCurMission(EGameMissionType mission) {
    const StaticProp *row = static_prop();
    if (!row || cur_index_ < 0 || static_cast<size_t>(cur_index_) >= row->mission_ids().size()) return false;
    // The row counts missions from 1 and the enum from 0, so mission 4 matches an id of 5 at the
    // current skin's place.
    return row->mission_ids()[static_cast<size_t>(cur_index_)] == mission + 1;
}

// ---- other props shown and hidden ------------------------------------------------------------------

void GameCellsProp::ChangeItem(int index) {
    const StaticProp *row = static_prop();
    if (!row) return;
    const StaticEvent::EventList props = row->GetEventsParm(kEventChangeItemByIndex, 1);
    // An index out of range, which includes the -1 of no default, is logged and leaves every prop
    // as it was.
    if (index < 0 || static_cast<size_t>(index) >= props.size()) {
        GAME_CHECK_FAILED();
        return;
    }
    for (size_t k = 0; k < props.size(); ++k) {
        // One prop is shown and the rest are hidden: with ids 7, 9, 12 and index 1, prop 9 appears
        // while 7 and 12 go.
        if (GameProp *prop = PropOfRowId(props[k])) prop->SetVisible(k == static_cast<size_t>(index));
    }
}

void GameCellsProp::ChangeItem() {
    const StaticProp *row = static_prop();
    if (!row) return;
    // All props to show come first and those to hide second, so a prop named on both sides ends
    // hidden. An id of 0 marks a side of the pair that names no prop.
    for (int id : row->GetEventsParm(kEventChangeItemPairs, 1)) {
        if (id == 0) continue;
        if (GameProp *prop = PropOfRowId(id)) prop->SetVisible(true);
    }
    for (int id : row->GetEventsParm(kEventChangeItemPairs, 2)) {
        if (id == 0) continue;
        if (GameProp *prop = PropOfRowId(id)) prop->SetVisible(false);
    }
}

void GameCellsProp::ChangeItemDefault() {
    const StaticProp *row = static_prop();
    if (!row) return;
    // The choice by index wins when the row has both forms. The pairs are applied as a default
    // only if the row also carries kEventChangeItemDefault.
    if (row->ExistEventId(kEventChangeItemByIndex)) {
        ChangeItem(GetDefaultDressupIndex());
    } else if (row->ExistEventId(kEventChangeItemPairs) && row->ExistEventId(kEventChangeItemDefault)) {
        ChangeItem();
    }
}

void GameCellsProp::RemoveSameElement(std::vector<int> &a, const std::vector<int> &b) {
    // What stays in a are the values that b holds too, in a's order and with a's repeats: a of 1,
    // 2, 2, 3 and b of 2, 3, 5 leave 2, 2, 3. An empty b empties a.
    std::vector<int> kept;
    for (int value : a) {
        for (int other : b) {
            if (other == value) {
                kept.push_back(value);
                // One match is enough; without the break a value that b holds twice would be kept
                // twice.
                break;
            }
        }
    }
    a.swap(kept);
}

// ---- lifecycle and machine -------------------------------------------------------------------------

bool GameCellsProp::DressupExistEvent(int event_id) const {
    const StaticDressupProp *row = static_dressup_prop();
    return row && row->ExistEventId(event_id);
}

bool GameCellsProp::ExistFsmEvent(int event_id) const {
    // Widens the base's question to the dress-up row, so an event set on either row counts for
    // this category.
    return GameProp::ExistFsmEvent(event_id) || DressupExistEvent(event_id);
}

void GameCellsProp::CopyFrom(GameObject *other) {
    GameProp::CopyFrom(other);
    auto *cells = dynamic_cast<GameCellsProp *>(other);
    // Only another clothing category has a chosen skin to pass on; after a copy from a different
    // kind cur_index_ stays as it was.
    if (cells && cells != this) cur_index_ = cells->cur_index_;
}

void GameCellsProp::Ready() {
    GameProp::Ready();
    // Forgets the choice, so the kinds of row that need a skin refuse to dress until TapCell or
    // DressupDefault sets one.
    cur_index_ = -1;
}

void GameCellsProp::Clear() {
    // Giving up the widget and the base's own clearing may drop the last reference to this prop,
    // so it is held until the end.
    KeepAlive hold(this);
    if (widget_) {
        widget_->addTouchEventListener(nullptr);
        widget_->release();
    }
    // Set to null so that the destructor does not release the widget a second time. InitProp can
    // bind a widget again afterwards.
    widget_ = nullptr;
    GameProp::Clear();
}

void GameCellsProp::register_fsm() {
    // Noted before the base call, which may create the machine. The handler is then added only to
    // a machine that has just been made, so registering again does not add it twice.
    const bool had_machine = fsm_ != nullptr;
    GameProp::register_fsm();
    if (had_machine || !fsm_) return;
    fsm_->state_info().AddEventInfo(kEventChangeMonsterRes, this,
                                    &GameCellsProp::event_submenu_change_monster_res);
}

void GameCellsProp::event_submenu_change_monster_res(int event_id) {
    // Nothing sends it; the handler only answers for its own row.
    ExistFsmEvent(event_id);
}

void GameCellsProp::state_on_trigger_enter(BaseState *state) {
    GameProp::state_on_trigger_enter(state);
    // First link of a chain: entering trigger asks for hit, hit asks for done, and done calls
    // GoActive. The category thus passes through the states without waiting for a hit frame, as
    // there is no tool movement to follow.
    if (fsm_) fsm_->GoState(kStateOnHit);
}

void GameCellsProp::state_on_hit_enter(BaseState *state) {
    GameProp::state_on_hit_enter(state);
    if (fsm_) fsm_->GoState(kStateDone);
}

void GameCellsProp::state_done_enter(BaseState *state) {
    GameProp::state_done_enter(state);
    // Closes the chain by making the category active again, so that it can be triggered for the
    // next choice.
    GoActive();
}
