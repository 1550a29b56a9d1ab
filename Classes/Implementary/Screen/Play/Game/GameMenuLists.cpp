// The tool menu's item lists: the toy and care-tool pages, the scrolled clothing lists, the wardrobe
// sub-menu, the arrows' shake, the drag feedback and the skin picker.
#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kListScrollTime = 0.2f;
// Distance in x between the sub-menu's rest place and the point it slides in from and out to. With
// a rest x of 500 it would start and end its trips at 610.
constexpr float kSubMenuOffset = 110.0f;
// The cover travels 10 units further than the sub-menu it goes with.
constexpr float kSubMenuCoverOffset = 120.0f;
// The care-tool list's node stands this far up on pages 1 and 2.
constexpr float kPropPageOffset[3] = {0.0f, 555.0f, 840.0f};
// The picker looks for widgets Image_1 to Image_5, so resource ids after the fifth are not shown.
constexpr int kSkinIconCount = 5;
constexpr int kAudioOpen = 2;
constexpr int kAudioClose = 3;
constexpr int kClickSound = 1;
// The badge pictures of the picker by the shop row's unlock kind: 1 coins, 2 mini game, 3 video.
constexpr int kBadgeCoins = 705;
constexpr int kBadgeMiniGame = 707;
constexpr int kBadgeVideo = 706;
// Set through setPosition, so it is relative to the badge's parent and not to the screen.
const engine::Vec2 kBadgePosition(100.0f, 20.0f);

void SetShown(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

void SetClipping(engine::ui::Layout *panel, bool clipping) {
    if (panel) panel->setClippingEnabled(clipping);
}

// The number is cast to the tool enum unchecked. The result may be null, and SetToolShown tests
// for that before using it.
GameProp *CareTool(int type) {
    return RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(type));
}

void SetToolShown(int type, bool shown) {
    GameProp *tool = CareTool(type);
    if (tool) tool->SetVisible(shown);
}

// The held toy goes home and lets go, then every toy may be picked up again.
void ReleaseGoods() {
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    // With no toy in hand this is null and the release is skipped, but the toys are still made
    // active below.
    if (GameGood *held = goods->cur_game_good_) {
        held->GoInitialPos();
        held->OnRelease();
    }
    goods->GoodsGoActive(static_cast<EGameGoodType>(-1));
}

// Both view getters can give null. Their callers log a failed check in that case and carry on with
// the remaining steps.
BackgroundView *Background() {
    return ViewManager::SharedLayoutManager()->logic_cast<BackgroundView>(kViewBackground);
}

GameContent *RoomStage() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameContent>(kViewGameContent);
}

void SetZOrder(engine::Node *node, int z_order) {
    if (node) node->setLocalZOrder(z_order);
}

}  // namespace

// ---- wardrobe sub-menu -----------------------------------------------------------------------------

void GameMenu::EnterSubMenu() {
    Record("GameMenu::EnterSubMenu");
    // These two lines stand before the visibility check, so the arrows are hidden even when the
    // sub-menu is already open.
    SetShown(submenu_arrow_up_, false);
    SetShown(submenu_arrow_down_, false);
    // The list's own visibility serves as the open flag. EnterSubMenu returns when it is visible
    // and ExitSubMenu when it is not, which keeps the background and the role from being shifted
    // twice in the same direction.
    if (!submenu_list_ || submenu_list_->isVisible()) return;
    submenu_list_->setVisible(true);
    if (engine::ui::Widget *cover = submenu_fg_.widget_node()) {
        cover->setEnabled(true);
        cover->setFlippedX(false);
        cover->setVisible(true);
    }
    ActionCollection *actions = ActionCollection::SharedActionCollection();
    const engine::Vec2 one(1.0f, 1.0f);
    // The scale is the same at both ends, so this is a pure slide from 110 to the right of the
    // rest place back to it.
    actions->MenuIn(submenu_.node(), one, submenu_.initial_pos() + engine::Vec2(kSubMenuOffset, 0.0f), one,
                    submenu_.initial_pos(), nullptr, 0.0f);
    const engine::Vec2 cover_out = submenu_fg_.initial_pos() + engine::Vec2(kSubMenuCoverOffset, 0.0f);
    // The cover is put on its starting point, 120 to the right, before the slide from that same
    // point begins.
    submenu_fg_.GoPos(cover_out);
    actions->MenuIn(submenu_fg_.node(), one, cover_out, one, submenu_fg_.initial_pos(), nullptr, 0.0f);
    if (BackgroundView *background = Background()) {
        background->MoveOnLeft();
    } else {
        GAME_CHECK_FAILED();
    }
    if (GameContent *stage = RoomStage()) {
        stage->RoleMoveOnLeft_dress();
    } else {
        GAME_CHECK_FAILED();
    }
    // The early return above skips this, so the contents are refreshed here on a real opening and
    // not on a repeated call.
    RefreshSubMenu();
}

// Undoes EnterSubMenu: the cover goes dead at once, the sub-menu and its cover slide out to the
// right, and the background and the role move back. The list itself stays visible until the
// slide's callback hides it.
void GameMenu::ExitSubMenu() {
    Record("GameMenu::ExitSubMenu");
    if (!submenu_list_ || !submenu_list_->isVisible()) return;
    if (engine::ui::Widget *cover = submenu_fg_.widget_node()) {
        cover->setFlippedX(true);
        cover->setEnabled(false);
        cover->setVisible(false);
    }
    ActionCollection *actions = ActionCollection::SharedActionCollection();
    const engine::Vec2 one(1.0f, 1.0f);
    // A local copy of the pointer lets the callback capture the list alone and not the whole menu.
    // The list must still exist when the slide ends.
    engine::ui::ListView *list = submenu_list_;
    // Until this callback has run the list still counts as open, so an EnterSubMenu call during
    // the slide returns early.
    actions->MenuOut(submenu_.node(), one, submenu_.initial_pos(), one,
                     submenu_.initial_pos() + engine::Vec2(kSubMenuOffset, 0.0f),
                     engine::CallFunc::create([list]() { list->setVisible(false); }), 0.0f, true,
                     kMenuSlideTime);
    actions->MenuOut(submenu_fg_.node(), one, submenu_fg_.initial_pos(), one,
                     submenu_fg_.initial_pos() + engine::Vec2(kSubMenuCoverOffset, 0.0f), nullptr, 0.0f,
                     false, kMenuSlideTime);
    if (BackgroundView *background = Background()) {
        background->MoveOnRight();
    } else {
        GAME_CHECK_FAILED();
    }
    if (GameContent *stage = RoomStage()) {
        stage->RoleMoveOnCentre_dress();
    } else {
        GAME_CHECK_FAILED();
    }
}

// ---- scrolled lists --------------------------------------------------------------------------------

void GameMenu::HandleDressupArrowUp() {
    Record("GameMenu::HandleDressupArrowUp");
    if (cloth_scroll_) cloth_scroll_->scrollToTop(kListScrollTime, true);
    // Both arrows go off as the scroll starts, not just the tapped one. This handler does not
    // bring them back.
    SetShown(cloth_arrow_up_, false);
    SetShown(cloth_arrow_down_, false);
}

void GameMenu::HandleDressupArrowDown() {
    Record("GameMenu::HandleDressupArrowDown");
    if (cloth_scroll_) cloth_scroll_->scrollToBottom(kListScrollTime, true);
    SetShown(cloth_arrow_up_, false);
    SetShown(cloth_arrow_down_, false);
}

void GameMenu::HandleSubMenuArrowUp() {
    Record("GameMenu::HandleSubMenuArrowUp");
    // The wardrobe list has its own pair of arrows, and the clothing list's arrows are left as
    // they are.
    if (submenu_list_) submenu_list_->scrollToTop(kListScrollTime, true);
    SetShown(submenu_arrow_up_, false);
    SetShown(submenu_arrow_down_, false);
}

void GameMenu::HandleSubMenuArrowDown() {
    Record("GameMenu::HandleSubMenuArrowDown");
    if (submenu_list_) submenu_list_->scrollToBottom(kListScrollTime, true);
    SetShown(submenu_arrow_up_, false);
    SetShown(submenu_arrow_down_, false);
}

// ---- toy list: one page, so it never moves -------------------------------------------------------

void GameMenu::HandleInteractiveArrowUp() {
    Record("GameMenu::HandleInteractiveArrowUp");
    // Going up needs the node to be away from its rest place, while HandleInteractiveArrowDown
    // needs it to be there. A missing node makes both do nothing.
    if (goods_node_.is_node_null() || goods_node_.IsInitialPos()) return;
    // Clipping is on while the list moves, so that rows outside the panel are cut off, and the
    // callback turns it off again.
    SetClipping(goods_panel_, true);
    // A held toy is sent home first, so it is not left in the hand while the list under it
    // changes.
    ReleaseGoods();
    SetGoodMenu1Visible(true);
    goods_node_.TurnInitialPos(engine::CallFunc::create([this]() {
        SetGoodMenu2Visible(false);
        SetClipping(goods_panel_, false);
    }));
}

// Counterpart of the up handler: the second menu is shown before the turn and the first is hidden
// in its callback. The target is the node's initial position itself, which is why the node stays
// in place.
void GameMenu::HandleInteractiveArrowDown() {
    Record("GameMenu::HandleInteractiveArrowDown");
    if (goods_node_.is_node_null() || !goods_node_.IsInitialPos()) return;
    SetClipping(goods_panel_, true);
    ReleaseGoods();
    SetGoodMenu2Visible(true);
    goods_node_.TurnPos(goods_node_.initial_pos(), engine::CallFunc::create([this]() {
                            SetGoodMenu1Visible(false);
                            SetClipping(goods_panel_, false);
                        }),
                        false);
}

// ---- care-tool pages -------------------------------------------------------------------------------

void GameMenu::HandleShowerArrowDown() {
    Record("GameMenu::HandleShowerArrowDown");
    // The counter is raised first and then limited to 2. On the last page it goes from 2 to 3, is
    // set back to 2, and the handler returns without moving anything.
    ++prop_page_;
    if (prop_page_ > 2) {
        prop_page_ = 2;
        return;
    }
    // Page 1 has a neighbour on either side and shows both arrows. Page 2 is the last, so its down
    // arrow is hidden.
    if (prop_page_ == 1) {
        SetShown(props_arrow_up_, true);
        SetShown(props_arrow_down_, true);
    } else {
        SetShown(props_arrow_up_, true);
        SetShown(props_arrow_down_, false);
    }
    // The target page has to be visible before the node starts moving, or the list would slide in
    // empty. What is left behind is hidden in the callback.
    SetPropMenu2Visible(true, prop_page_, true);
    SetClipping(props_panel_, true);
    // The offset is measured from the initial position, not from the current one. Page 2 therefore
    // ends at 840 above it, which is a move of 840 - 555 = 285 from page 1.
    props_node_.TurnPos(props_node_.initial_pos() + engine::Vec2(0.0f, kPropPageOffset[prop_page_]),
                        engine::CallFunc::create([this]() {
                            // The page number is read when the callback runs, not when the arrow
                            // is tapped.
                            SetPropMenu1Visible(false, prop_page_);
                            SetClipping(props_panel_, false);
                        }),
                        false);
}

// Goes back one page. Page 0 is reached by returning to the initial position, while page 1 is
// reached by its offset, the same 555 that the down handler uses, so both directions stop at the
// same place.
void GameMenu::HandleShowerArrowUp() {
    Record("GameMenu::HandleShowerArrowUp");
    // On page 0 the node is at rest, so the handler leaves here and the counter is not lowered.
    if (props_node_.is_node_null() || props_node_.IsInitialPos()) return;
    --prop_page_;
    if (prop_page_ < 0) {
        prop_page_ = 0;
        return;
    }
    SetClipping(props_panel_, true);
    if (prop_page_ == 0) {
        // The first page is shown before the move and the later ones are hidden after it, so
        // neither end of the slide is blank.
        SetPropMenu1Visible(true, 0);
        props_node_.TurnInitialPos(engine::CallFunc::create([this]() {
            SetPropMenu2Visible(false, prop_page_, false);
            SetClipping(props_panel_, false);
        }));
        SetShown(props_arrow_up_, false);
        SetShown(props_arrow_down_, true);
    } else if (prop_page_ == 1) {
        SetPropMenu1Visible(false, 1);
        SetClipping(props_panel_, true);
        // Tools 6 and 7 are hidden at once when leaving page 2, ahead of the move and not in its
        // callback.
        SetToolShown(6, false);
        SetToolShown(7, false);
        props_node_.TurnPos(props_node_.initial_pos() + engine::Vec2(0.0f, kPropPageOffset[1]),
                            engine::CallFunc::create([this]() {
                                SetPropMenu2Visible(true, prop_page_, false);
                                SetClipping(props_panel_, false);
                            }),
                            true);
        SetShown(props_arrow_up_, true);
        SetShown(props_arrow_down_, true);
    } else {
        SetShown(props_arrow_up_, true);
        SetShown(props_arrow_down_, false);
    }
}

// ---- arrows ----------------------------------------------------------------------------------------

void GameMenu::addWidgetDelayShake(engine::ui::Widget *widget) {
    if (!widget) return;
    const long r = engine::Random::rand48();
    // One shake per arrow: a tap restarts it instead of stacking another.
    widget->stopAllActionsByTag(kArrowShakeTag);
    // The wiggle turns by relative angles. A shake stopped halfway would leave the arrow tilted,
    // and the new one would swing around that tilt, so the angle is cleared first.
    widget->setRotation(0.0f);
    // The turns add up to 5 - 10 + 5 = 0 degrees in 0.2 seconds, so a wiggle ends at the angle it
    // began with.
    auto *wiggle = engine::Sequence::create({engine::RotateBy::create(0.05f, 5.0f),
                                             engine::RotateBy::create(0.1f, -10.0f),
                                             engine::RotateBy::create(0.05f, 5.0f)});
    // An even r waits 5 seconds and an odd positive one 6, which keeps the arrows from shaking in
    // step. Four wiggles take 0.8 seconds, and the last turn to exactly 0 removes any rounding
    // drift before the cycle repeats.
    auto *cycle =
        engine::Sequence::create({engine::DelayTime::create(5.0f + static_cast<float>(r % 2)),
                                  engine::Repeat::create(wiggle, 4), engine::RotateTo::create(0.01f, 0.0f)});
    engine::Action *shake = engine::RepeatForever::create(cycle);
    // The tag belongs on the outermost action, because that is the one the widget runs and the one
    // stopAllActionsByTag can find.
    shake->setTag(kArrowShakeTag);
    widget->runAction(shake);
}

// Activates the held tool again, provided it is of the cells sub type and is under control at this
// moment. In other cases the call does nothing.
void GameMenu::GoActiveForCurProp() {
    GameProp *held = RuntimeInfo::SharedPropCollection()->cur_game_prop_;
    if (!held || held->sub_type() != kPropSubTypeCells || !held->IsOnControl()) return;
    held->GoActive();
}

// ---- drag feedback ---------------------------------------------------------------------------------

void GameMenu::ItemOnTouch() {
    const int state = RuntimeInfo::SharedRuntimeInfo()->game_state();
    if (state == kGameStateInteractive) {
        // In the toy state the panel is drawn above its arrows, 200 against 100, so a dragged toy
        // passes over them.
        SetZOrder(goods_panel_, 200);
        SetZOrder(goods_arrow_up_, 100);
        SetZOrder(goods_arrow_down_, 100);
        ExitShuiQiang();
        ExitLaoShu(nullptr);
    } else if (state == kGameStateShower) {
        // Here the order is the reverse of the toy state: the arrows lie above the panel. They
        // would cover a dragged tool, so they are made transparent below.
        SetZOrder(props_panel_, 100);
        SetZOrder(props_arrow_up_, 200);
        SetZOrder(props_arrow_down_, 200);
        for (engine::Node *arrow : {props_arrow_up_, props_arrow_down_}) {
            // Opacity is used and not visibility, because visibility records which arrows the
            // current page has. ItemOnRelease relies on that to bring back the right ones.
            if (arrow && arrow->isVisible()) arrow->setOpacity(0);
        }
    }
}

// Sets the same drawing orders as ItemOnTouch and makes the care-tool arrows opaque again. In
// other game states it does nothing.
void GameMenu::ItemOnRelease() {
    const int state = RuntimeInfo::SharedRuntimeInfo()->game_state();
    if (state == kGameStateInteractive) {
        SetZOrder(goods_panel_, 200);
        SetZOrder(goods_arrow_up_, 100);
        SetZOrder(goods_arrow_down_, 100);
    } else if (state == kGameStateShower) {
        SetZOrder(props_panel_, 100);
        SetZOrder(props_arrow_up_, 200);
        SetZOrder(props_arrow_down_, 200);
        for (engine::Node *arrow : {props_arrow_up_, props_arrow_down_}) {
            if (arrow && arrow->isVisible()) arrow->setOpacity(255);
        }
    }
}

// ---- skin picker -----------------------------------------------------------------------------------

void GameMenu::EnterSkinSelect() {
    // An open picker is left as it is, so RefreshSkinSelect can call this every time, even when it
    // just refills the icons.
    if (!skin_select_panel_ || skin_select_panel_->isVisible()) return;
    ActionCollection *actions = ActionCollection::SharedActionCollection();
    for (engine::Node *part :
         {static_cast<engine::Node *>(skin_select_back_), static_cast<engine::Node *>(skin_select_front_)}) {
        if (!part) continue;
        // Hidden and at full scale is the state the appear animation starts from, whatever the
        // last closing left behind.
        part->setVisible(false);
        part->setScale(1.0f);
    }
    // The back comes first and the front 0.1 seconds later. ExitSkinSelect runs the same delay the
    // other way round.
    actions->NodeCuteAppear(skin_select_back_, nullptr, 0.0f, true, false);
    actions->NodeCuteAppear(skin_select_front_, nullptr, 0.1f, true, false);
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kAudioOpen);
    RollPopAD(true);
}

// Closes the picker and calls done after the back part has gone. If the picker is missing or
// already hidden it returns at once and done is not called.
void GameMenu::ExitSkinSelect(const std::function<void()> &done) {
    if (!skin_select_panel_ || !skin_select_panel_->isVisible()) return;
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kAudioClose);
    ActionCollection *actions = ActionCollection::SharedActionCollection();
    actions->NodeCuteDisAppear(skin_select_front_, nullptr, 0.0f, true, false);
    // The back leaves last, so done hangs on it. The function is copied into the callback because
    // the caller's reference may have ended by then, and it is tested because calling an empty
    // std::function throws.
    actions->NodeCuteDisAppear(
        skin_select_back_,
        [done]() {
            if (done) done();
        },
        0.1f, true, false);
}

// Opens the picker and fills its icons. One index ties everything together: the third icon,
// Image_3, has a = 2 and uses res_ids[2], the third shop item of the tool, and skin index 2.
void GameMenu::RefreshSkinSelect(GameProp *prop, GameMonster *monster, const std::vector<int> &res_ids) {
    EnterSkinSelect();
    // Without a tool there is no handler, so the shop item becomes -1 further down.
    StaticHandlerProp *handler = prop ? prop->static_handler_prop() : nullptr;
    for (int a = 0; a < kSkinIconCount; ++a) {
        auto *icon = dynamic_cast<engine::ui::ImageView *>(
            skin_select_icons_
                ? engine::ui::Helper::seekWidgetByName(skin_select_icons_, "Image_" + std::to_string(a + 1))
                : nullptr);
        if (!icon) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The old listener is removed before any of the early exits below. Otherwise an icon
        // skipped this time could still answer a tap with the tool and monster of the previous
        // call.
        icon->addTouchEventListener(nullptr);
        // With three ids, the icons at index 3 and 4, Image_4 and Image_5, are hidden.
        if (a >= static_cast<int>(res_ids.size())) {
            icon->setVisible(false);
            continue;
        }
        icon->setVisible(true);
        // Lets the icon take the size of its texture, as the pictures may differ in size.
        icon->ignoreContentAdaptWithSize(true);
        if (const StaticRes *res = StaticResTbl::SharedStaticResTbl()->static_res(res_ids[a])) {
            icon->loadTexture(res->GetLanguageRes(),
                              static_cast<engine::ui::TextureResType>(res->texture_res_type()));
        } else {
            GAME_CHECK_FAILED();
        }
        auto *badge =
            dynamic_cast<engine::ui::ImageView *>(engine::ui::Helper::seekWidgetByName(icon, "Image_lock"));
        if (!badge) {
            GAME_CHECK_FAILED();
            continue;
        }
        badge->setPosition(kBadgePosition);
        // A skin beyond the row's list has no shop row either.
        const int shop_item =
            handler && a < static_cast<int>(handler->shop_item_ids().size()) ? handler->skin_item_id(a) : -1;
        const StaticShopItem *shop = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
        // Without a shop row or an economy entry a skin could not be bought, so its icon is
        // hidden.
        if (!shop) {
            GAME_CHECK_FAILED();
            icon->setVisible(false);
            continue;
        }
        EconomyInfo *economy = UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
            static_cast<EGameEconomyId>(shop->economy_id()));
        if (!economy) {
            GAME_CHECK_FAILED();
            icon->setVisible(false);
            continue;
        }
        if (economy->unlocked()) {
            badge->setVisible(false);
        } else {
            // Zero means that no picture was chosen. An unlock kind outside 1 to 3 keeps it, and
            // the table is then not asked.
            int badge_res = 0;
            switch (shop->unlock_type()) {
                case 1:
                    badge_res = kBadgeCoins;
                    break;
                case 2:
                    badge_res = kBadgeMiniGame;
                    break;
                case 3:
                    badge_res = kBadgeVideo;
                    break;
                default:
                    break;
            }
            const StaticRes *picture =
                badge_res ? StaticResTbl::SharedStaticResTbl()->static_res(badge_res) : nullptr;
            if (!picture) {
                GAME_CHECK_FAILED();
                return;
            }
            badge->setVisible(true);
            badge->ignoreContentAdaptWithSize(true);
            badge->loadTexture(picture->GetLanguageRes(),
                               static_cast<engine::ui::TextureResType>(picture->texture_res_type()));
        }
        // Unlocked skins get the same listener as locked ones, so both go through
        // ConsumeEconomyForShop. The tool and monster pointers are kept in the callback and must
        // stay valid while the picker can be tapped.
        AddTouchListener(
            icon,
            [this, icon, badge, shop_item, prop, monster, a]() {
                // Taken at the moment of the tap, so the position is right even if the icon has
                // moved since the refresh.
                const engine::Vec2 from = icon->convertToWorldSpaceAR(engine::Vec2::ZERO);
                RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
                    shop_item,
                    // Paid after a video or a box: the menu may be gone by then.
                    Guarded([this, badge, prop, monster, a]() {
                        badge->setVisible(false);
                        // The skin is applied once the picker has closed, through the done
                        // callback.
                        ExitSkinSelect([prop, monster, a]() {
                            // The cast gives null for a missing tool as well as for one of another
                            // class, so one check covers both.
                            auto *tool = dynamic_cast<GameLivelyProp *>(prop);
                            if (!tool) {
                                GAME_CHECK_FAILED();
                                return;
                            }
                            // The skin index is set on the monster and the tool, and the complete
                            // flag cleared, before OnHit, so the hit already runs with the new
                            // choice.
                            if (monster) monster->set_ani_res_index(a);
                            tool->set_selected_skin_index(a);
                            tool->set_complete(false);
                            tool->OnHit(monster);
                        });
                    }),
                    nullptr, from);
            },
            true, kClickSound);
    }
}
