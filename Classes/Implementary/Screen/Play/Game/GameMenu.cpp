/*
 * Builds and drives the play screen's room tab bar, the toy, care-tool and wardrobe side menus,
 * and the water gun, mouse, eye, ear and nail close-ups. InitView finds the layout's nodes, binds
 * goods and props to them and registers enter and exit handlers on the shared Fsm; Open needs
 * those nodes, because it attaches the touch listeners. A tab press locks the tabs, the release
 * asks RuntimeInfo to enter the room, and the state handlers slide the menus in or out and unlock
 * the tabs after a delay. The held toy or tool is shared through cur_game_good_ and cur_game_prop_
 * of the two collections.
 */
#include "Implementary/Screen/Play/Game/GameMenu.h"

#include <algorithm>
#include <cmath>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/RoleInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Goods/GameGood.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/NativeState.h"
#include "engine/actions/ActionInstant.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

// The index doubles as the room number: MakeButtons tags tab i with i and casts the tag back to
// EGameRoomType, so this order has to match that enum.
const char *const kTabNames[GameMenu::kRoomTabCount] = {
    "CheckBox_interactive", "CheckBox_shower",  "CheckBox_photography",
    "CheckBox_clothing",    "CheckBox_kitchen",
};
// By good type.
const char *const kGoodArmatures[kGoodTypeCount] = {
    "ani_yinyue", "ani_qiu", "ani_shuiqiang", "ani_laoshu", "ani_xiaochuang", "ani_xiaoche",
};
// In binding order, with their prop types.
struct ToolBinding {
    EGamePropType type;
    const char *armature;
};
// Types 0 to 9 appear once each. The type, not the row's position, indexes prop_armatures_, so
// moving a row does not change which prop gets which armature.
const ToolBinding kCareTools[] = {
    {static_cast<EGamePropType>(0), "ani_shuzi"},   {static_cast<EGamePropType>(1), "ani_huasa"},
    {static_cast<EGamePropType>(3), "ani_yuhua"},   {static_cast<EGamePropType>(5), "ani_chuifengji"},
    {static_cast<EGamePropType>(2), "ani_muyuye"},  {static_cast<EGamePropType>(7), "ani_yanyaoshui1"},
    {static_cast<EGamePropType>(8), "ani_niezi"},   {static_cast<EGamePropType>(9), "ani_zhijiadao"},
    {static_cast<EGamePropType>(4), "ani_huasa_0"}, {static_cast<EGamePropType>(6), "ani_maojin_0"},
};
// The wardrobe categories are prop types 10 to 15.
const int kFirstClothType = 10;
// Entry i belongs to prop type kFirstClothType + i: "Image_maozi" is type 10 and "Image_taozhuang"
// type 15. BindWorld relies on this pairing.
const char *const kClothImages[6] = {
    "Image_maozi", "Image_shangyi", "Image_kuzi", "Image_xiezi", "Image_shipin", "Image_taozhuang",
};
// Runs parallel to kNailCounts: entry i of one describes the same paw view as entry i of the
// other.
const char *const kNailViews[3] = {"jianzhijia_hou", "jianzhijia_qian", "jianzhijia_qian_0"};
const int kNailCounts[3] = {6, 6, 10};

// Both the hand's node and its timeline are loaded from this one file.
const char *const kGuideHandFile = "common/Ani_Hand.csb";
const char *const kGuideHandAnimation = "aniHandStand";
const int kGuideHandZOrder = 100;

const EAudioId kSoundClick = 1;
const EAudioId kMusicRoom = 300;

// Used for two separate locks: the screen's UI lock after a tab is released, and the tabs' own
// disabling in DelayUnlockRoomBtns.
const float kTabUnlockDelay = 0.5f;
const float kRoomMenuDelay = 0.5f;
const float kCompetitionBtnDelay = 0.2f;
const float kClothScrollTime = 0.2f;
// Shift along x from the initial position at which the wardrobe's sub-menu and its foreground are
// parked when the room opens.
const float kSubMenuOffset = 120.0f;

const engine::Vec2 kUnitScale(1.0f, 1.0f);

// A direct child of the parent, of the kind asked for. A missing one (or a missing parent) writes the
// failed-check line of InitView and stays null, so every later use skips it.
// Everything the build finds missing is reported as a failed check of InitView.
void ReportMissing(int line) {
    // The function name is fixed although the calls come from several Bind helpers, so the line
    // number passed in is what tells one missing node from another.
    WriteFailedCheck(__FILE__, "InitView", line);
}

// A scroll view's own lookup searches its inner container.
engine::Node *FindChild(engine::Node *parent, const char *name) {
    // A null parent gives null instead of a crash, so a whole chain of lookups below a missing
    // panel can run to its end.
    if (!parent) return nullptr;
    if (auto *scroll = dynamic_cast<engine::ui::ScrollView *>(parent)) return scroll->getChildByName(name);
    return parent->getChildByName(name);
}

// The line is the caller's __LINE__, which makes a failed-check entry point at the lookup and not
// at this helper.
template <typename T>
T *Child(engine::Node *parent, const char *name, int line) {
    // A child with the right name but another class fails the cast and is treated as missing too.
    T *node = dynamic_cast<T *>(FindChild(parent, name));
    if (!node) {
        engine::Log::debug(kGameLogTag, "GameMenu: no %s under %s", name,
                           parent ? parent->getName().c_str() : "(missing parent)");
        ReportMissing(line);
    }
    return node;
}

// A child that may be missing without a report: the lock badges, done marks and masks.
template <typename T>
T *OptionalChild(engine::Node *parent, const char *name) {
    return dynamic_cast<T *>(FindChild(parent, name));
}

// Null nodes are passed over, so callers can use it on anything Child or OptionalChild failed to
// find.
void SetShown(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

using view_shortcuts::Actions;

// Looked up afresh on every call and not stored; the result can be null, and the state handlers
// test it before use.
FrameMenuView *FrameMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
}

MsgBoxView *MessageBox() {
    return ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
}

// The live tool menu, for callbacks that may outlive the view (the message box's).
GameMenu *LiveToolMenu() {
    return ViewManager::SharedLayoutManager()->logic_cast<GameMenu>(GameMenu::kViewId);
}

// Answers false when there is no current pet, or when the pet has no info or no static row, so
// callers then take their branch for the other pets.
bool CurrentPetIsRole(int role_id) {
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    RoleInfo *info = pet ? pet->role_info() : nullptr;
    StaticRole *row = info ? info->static_role() : nullptr;
    return row && row->id() == role_id;
}

}  // namespace

GameMenu::GameMenu(EViewId id) : GameView(id) {}

GameMenu::~GameMenu() {
    // The listener's callbacks hold a bare this, so it is taken off the dispatcher before the view
    // goes. The release pairs with the retain in BindSceneListener.
    if (touch_listener_) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touch_listener_);
        touch_listener_->release();
        touch_listener_ = nullptr;
    }
    // The Fsm holds member functions bound to this object; left registered, the next state change
    // would call into a destroyed view.
    if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->RemoveStateInfoForTarget(this);
    // The eye close-up's overlays; their parent, when it is still there, keeps its own hold.
    engine::safeRelease(eye_layer_1_);
    engine::safeRelease(eye_layer_2_);
}

// Hands out the "Image_template" cell that BindWardrobe put into submenu_template_.
engine::ui::Widget *GameMenu::cell_model() const {
    return submenu_template_.widget_node();
}

// ---- building ----

void GameMenu::InitView(engine::Node *root) {
    engine::Log::debug(kGameLogTag, "GameMenu::InitView");
    GameView::InitView(root);

    auto *menu = Child<engine::ui::Layout>(root, "Panel_menu", __LINE__);
    // The fit is applied only while the panel stands at x 0; a panel with any other x keeps its
    // place.
    if (menu && menu->getPositionX() == 0.0f)
        FitResolution::SharedFitResolution()->FitNodeRelativeEditor(menu, FitResolution::kFitCentre, 4);
    room_menu_.InitObj(menu, false);
    engine::ui::CheckBox *tabs[kRoomTabCount];
    for (int i = 0; i < kRoomTabCount; ++i)
        tabs[i] = Child<engine::ui::CheckBox>(menu, kTabNames[i], __LINE__);
    for (int i = 0; i < kRoomTabCount; ++i) room_tabs_[i].InitObj(tabs[i], true);

    BindToyMenu(root);
    BindCareToolMenu(root);
    BindWardrobe(root);
    BindCloseUps(root);

    scene_node_ = Child<engine::Node>(root, "SceneNode", __LINE__);
    BindGuideHand(root);
    BindSceneListener(root);

    // The Bind helpers gave these wrappers their nodes with the flag false; this pass hands the
    // same nodes back with true. It must follow the helpers, since node() is filled there.
    interactive_panel_.InitObj(interactive_panel_.node(), true);
    shower_panel_.InitObj(shower_panel_.node(), true);
    dressup_panel_.InitObj(dressup_panel_.node(), true);
    goods_node_.InitObj(goods_node_.node(), true);
    props_node_.InitObj(props_node_.node(), true);
    shuiqiang_gun_.InitObj(shuiqiang_gun_.node(), true);
    shuiqiang_point_.InitObj(shuiqiang_point_.node(), true);
    laoshu_bg_.InitObj(laoshu_bg_.node(), true);
    laoshu_close_.InitObj(laoshu_close_.node(), true);
    // InitAniObj wants an Armature, so the plain node is cast back; if the lookup failed earlier,
    // the cast yields null again.
    laoshu_ani_.InitAniObj(dynamic_cast<engine::Armature *>(laoshu_ani_.node()), true);
    laoshu_tips_.InitAniObj(dynamic_cast<engine::Armature *>(laoshu_tips_.node()), true);

    // Reads good_armatures_, prop_armatures_ and cloth_items_, so it has to run after the toy,
    // care-tool and wardrobe lookups.
    BindWorld();
    regist_fsm();
    SetShown(goods_arrow_up_, false);
    SetShown(goods_arrow_down_, false);
}

// Walks down Panel_interactive, Panel_submenu, Image_bg, Panel_goods and Node_goods, each lookup
// using the node found before it. One missing link therefore reports every lookup beneath it as
// well.
void GameMenu::BindToyMenu(engine::Node *root) {
    auto *panel = Child<engine::ui::Layout>(root, "Panel_interactive", __LINE__);
    interactive_panel_.InitObj(panel, false);
    auto *submenu = Child<engine::ui::Layout>(panel, "Panel_submenu", __LINE__);
    auto *bg = Child<engine::ui::ImageView>(submenu, "Image_bg", __LINE__);
    goods_panel_ = Child<engine::ui::Layout>(bg, "Panel_goods", __LINE__);
    engine::Node *goods = Child<engine::Node>(goods_panel_, "Node_goods", __LINE__);
    goods_node_.InitObj(goods, false);
    // Stored by good type, because BindWorld later fetches the GameGood of the same index for each
    // armature.
    for (int type = 0; type < kGoodTypeCount; ++type)
        good_armatures_[type] = Child<engine::Armature>(goods, kGoodArmatures[type], __LINE__);

    auto *bubble = Child<engine::ui::Layout>(root, "Panel_bubble", __LINE__);
    // The bubble panel is fitted and hidden here and not stored in a member.
    if (bubble) {
        FitResolution::SharedFitResolution()->FitNodeRelativeEditorInWorld(bubble, FitResolution::kFitCentre,
                                                                           4);
        bubble->setVisible(false);
    }
    goods_arrow_up_ = Child<engine::ui::ImageView>(bg, "Image_up", __LINE__);
    goods_arrow_down_ = Child<engine::ui::ImageView>(bg, "Image_down", __LINE__);
}

void GameMenu::BindCareToolMenu(engine::Node *root) {
    auto *panel = Child<engine::ui::Layout>(root, "Panel_shower", __LINE__);
    shower_panel_.InitObj(panel, false);
    auto *submenu = Child<engine::ui::Layout>(panel, "Panel_submenu", __LINE__);
    auto *bg = Child<engine::ui::ImageView>(submenu, "Image_bg", __LINE__);
    props_panel_ = Child<engine::ui::Layout>(bg, "Panel_prop", __LINE__);
    props_list_node_ = Child<engine::Node>(props_panel_, "Node_props", __LINE__);
    props_node_.InitObj(props_list_node_, false);
    // Indexed by the tool's type and not by the loop position, so that prop_armatures_[type]
    // matches the collection's numbering.
    for (const ToolBinding &tool : kCareTools)
        prop_armatures_[tool.type] = Child<engine::Armature>(props_list_node_, tool.armature, __LINE__);

    props_arrow_up_ = Child<engine::ui::ImageView>(bg, "Image_up", __LINE__);
    // The up arrow starts hidden, as on page 0; SetPropMenu1Visible sets both arrows again when
    // the shower room opens.
    SetShown(props_arrow_up_, false);
    // Called once here for each arrow found, and again after each press by the listener that
    // MakeButtons attaches.
    if (props_arrow_up_) addWidgetDelayShake(props_arrow_up_);
    props_arrow_down_ = Child<engine::ui::ImageView>(bg, "Image_down", __LINE__);
    if (props_arrow_down_) addWidgetDelayShake(props_arrow_down_);
}

void GameMenu::BindWardrobe(engine::Node *root) {
    auto *panel = Child<engine::ui::Layout>(root, "Panel_dressup", __LINE__);
    dressup_panel_.InitObj(panel, false);
    auto *submenu = Child<engine::ui::Layout>(panel, "Panel_submenu", __LINE__);
    auto *submenu_bg = Child<engine::ui::ImageView>(submenu, "Image_submenu_bg", __LINE__);
    submenu_arrow_up_ = Child<engine::ui::ImageView>(submenu_bg, "Image_menu_up", __LINE__);
    submenu_arrow_down_ = Child<engine::ui::ImageView>(submenu_bg, "Image_menu_down", __LINE__);
    SetShown(submenu_arrow_up_, false);
    SetShown(submenu_arrow_down_, false);
    submenu_list_ = Child<engine::ui::ListView>(submenu_bg, "ListView_icon", __LINE__);
    if (submenu_list_) {
        // The list itself takes no touch input; the arrows beside it get their press handlers in
        // MakeButtons. The cloth scroll view further down does take touches.
        submenu_list_->setTouchEnabled(false);
        submenu_list_->setScrollBarEnabled(false);
    }
    auto *cell_template = Child<engine::ui::ImageView>(submenu_bg, "Image_template", __LINE__);
    auto *bg = Child<engine::ui::ImageView>(submenu, "Image_bg", __LINE__);
    auto *submenu_fg = Child<engine::ui::ImageView>(bg, "Image_sub_menu_fg", __LINE__);
    // The initial positions of submenu_ and submenu_fg_ are the base from which dressup_enter and
    // EnterDressup later shift them by kSubMenuOffset.
    submenu_.InitObj(submenu_bg, true);
    submenu_template_.InitObj(cell_template, true);
    submenu_fg_.InitObj(submenu_fg, true);

    cloth_scroll_ = Child<engine::ui::ScrollView>(bg, "ScrollView_cloth", __LINE__);
    if (cloth_scroll_) {
        cloth_scroll_->setTouchEnabled(true);
        cloth_scroll_->setScrollBarEnabled(false);
    }
    // The parent is a scroll view, so these lookups go through the ScrollView branch of FindChild.
    for (int i = 0; i < 6; ++i)
        cloth_items_[i] = Child<engine::ui::ImageView>(cloth_scroll_, kClothImages[i], __LINE__);
    cloth_arrow_up_ = Child<engine::ui::ImageView>(bg, "Image_menu_up", __LINE__);
    cloth_arrow_down_ = Child<engine::ui::ImageView>(bg, "Image_menu_down", __LINE__);
    SetShown(cloth_arrow_up_, false);
    SetShown(cloth_arrow_down_, false);
}

// Only finds and wraps nodes; the close-up panels themselves are hidden afterwards by RefreshData.
// The water gun and mouse wrappers are bound with the flag false and get their second pass in
// InitView, while those of the eyes, ears and nails are bound with true at once.
void GameMenu::BindCloseUps(engine::Node *root) {
    // Water gun.
    shuiqiang_panel_ = Child<engine::ui::Layout>(root, "Panel_shuiqiang", __LINE__);
    shuiqiang_point_.InitObj(Child<engine::ui::ImageView>(shuiqiang_panel_, "Image_point", __LINE__), false);
    shuiqiang_hit_ = Child<engine::ParticleSystem>(shuiqiang_panel_, "Particle_hit", __LINE__);
    shuiqiang_area_ = Child<engine::ui::Layout>(shuiqiang_panel_, "Panel_area", __LINE__);
    engine::Node *gun = Child<engine::Node>(shuiqiang_area_, "Node_shuiqiang", __LINE__);
    shuiqiang_gun_.InitObj(gun, false);
    shuiqiang_hand_ = Child<engine::ui::ImageView>(gun, "Image_hand", __LINE__);
    shuiqiang_shot_ = Child<engine::ParticleSystem>(gun, "Particle_shot", __LINE__);

    // Wind-up mouse.
    laoshu_panel_ = Child<engine::ui::Layout>(root, "Panel_laoshu", __LINE__);
    auto *mouse_bg = Child<engine::ui::ImageView>(laoshu_panel_, "Image_bg", __LINE__);
    laoshu_bg_.InitObj(mouse_bg, false);
    laoshu_close_.InitObj(Child<engine::ui::ImageView>(mouse_bg, "Image_close", __LINE__), false);
    laoshu_ani_.InitObj(Child<engine::Armature>(mouse_bg, "ani_laoshu", __LINE__), false);
    laoshu_tips_.InitObj(Child<engine::Armature>(mouse_bg, "ani_tips", __LINE__), false);
    laoshu_touch_ = Child<engine::ui::Layout>(mouse_bg, "Panel_touch", __LINE__);

    // Eyes.
    yanyaoshui_panel_ = Child<engine::ui::Layout>(root, "Panel_yanyaoshui", __LINE__);
    yanyaoshui_bg_ = Child<engine::ui::ImageView>(yanyaoshui_panel_, "Image_bg", __LINE__);
    yanyaoshui_close_ = Child<engine::ui::ImageView>(yanyaoshui_bg_, "Image_close", __LINE__);
    yanyaoshui_node_ = Child<engine::Node>(yanyaoshui_bg_, "Node_yanyaoshui", __LINE__);
    yanshi_[0] = Child<engine::ui::ImageView>(yanyaoshui_bg_, "Image_yanshi_1", __LINE__);
    yanshi_[1] = Child<engine::ui::ImageView>(yanyaoshui_bg_, "Image_yanshi_2", __LINE__);
    yanyaoshui_[0] = Child<engine::ui::ImageView>(yanyaoshui_bg_, "Image_yanyaoshui_1", __LINE__);
    yanyaoshui_[1] = Child<engine::ui::ImageView>(yanyaoshui_bg_, "Image_yanyaoshui_2", __LINE__);
    eye_checks_[0] = Child<engine::ui::Widget>(yanyaoshui_bg_, "left_check", __LINE__);
    eye_checks_[1] = Child<engine::ui::Widget>(yanyaoshui_bg_, "right_check", __LINE__);
    auto *eye_tools = Child<engine::ui::Layout>(yanyaoshui_panel_, "Panel_Tools", __LINE__);
    item_yanyaoshui_ = Child<engine::ui::ImageView>(eye_tools, "Item_yanyaoshui", __LINE__);
    item_chouzhi_ = Child<engine::ui::ImageView>(eye_tools, "Item_chouzhi", __LINE__);
    item_chouzhi_jin_ = Child<engine::ui::ImageView>(eye_tools, "item_chouzhi_jin", __LINE__);
    auto *eye_hit = Child<engine::Armature>(eye_tools, "ani_yanshui_hit", __LINE__);
    yanshui_hit_ani_.InitAniEventObj(eye_hit, true);
    // Held still from the start, so the hit animation does not run on its own before a drop is
    // used; RefreshData also hides it.
    if (eye_hit) eye_hit->getAnimation()->pause();
    item_yanyaoshui_xx_ = Child<engine::Node>(item_yanyaoshui_, "xx", __LINE__);
    item_chouzhi_xx_ = Child<engine::Node>(item_chouzhi_, "xx", __LINE__);

    // Ears.
    xierduo_panel_ = Child<engine::ui::Layout>(root, "Panel_xierduo", __LINE__);
    xierduo_bg_ = Child<engine::ui::ImageView>(xierduo_panel_, "Image_bg", __LINE__);
    xierduo_close_ = Child<engine::ui::ImageView>(xierduo_bg_, "Image_close", __LINE__);
    zawu_[0] = Child<engine::ui::ImageView>(xierduo_bg_, "monster_zawu1", __LINE__);
    zawu_[1] = Child<engine::ui::ImageView>(xierduo_bg_, "monster_zawu2", __LINE__);
    zawu_[2] = Child<engine::ui::ImageView>(xierduo_bg_, "monster_zawu3", __LINE__);
    zamao_ = Child<engine::ui::ImageView>(xierduo_bg_, "monster_zamao", __LINE__);
    zamao_0_ = Child<engine::ui::ImageView>(xierduo_bg_, "monster_zamao_0", __LINE__);
    chongzi_ = Child<engine::ui::ImageView>(xierduo_bg_, "monster_chongzi", __LINE__);
    // The same image is kept twice: as the plain pointer chongzi_ and inside a wrapper that offers
    // the GameObject functions.
    chongzi_obj_.InitObj(chongzi_, true);
    auto *ear_tools = Child<engine::ui::Layout>(xierduo_panel_, "Panel_Tools", __LINE__);
    auto *niezi = Child<engine::ui::ImageView>(ear_tools, "img_niezi", __LINE__);
    niezi_obj_.InitObj(niezi, true);
    niezi_xx_ = Child<engine::Node>(niezi, "xx", __LINE__);
    auto *mianqian = Child<engine::ui::ImageView>(ear_tools, "img_mianqian", __LINE__);
    mianqian_obj_.InitObj(mianqian, true);
    mianqian_xx_ = Child<engine::Node>(mianqian, "xx", __LINE__);
    auto *pull = Child<engine::Armature>(ear_tools, "ani_niezi", __LINE__);
    niezi_ani_.InitAniEventObj(pull, true);
    if (pull) pull->getAnimation()->pause();
    mianqian_ani_.InitAniEventObj(Child<engine::Armature>(ear_tools, "ani_mianqian", __LINE__), true);

    // Nails.
    jianzhijia_panel_ = Child<engine::ui::Layout>(root, "Panel_jianzhijia", __LINE__);
    for (int view = 0; view < kNailViewCount; ++view) {
        nail_views_[view] = Child<engine::ui::Widget>(jianzhijia_panel_, kNailViews[view], __LINE__);
        nail_view_closes_[view] = Child<engine::ui::ImageView>(nail_views_[view], "Image_close", __LINE__);
        // Each view's close button starts hidden, independently of the panel around it, so showing
        // the panel alone does not bring the button up.
        SetShown(nail_view_closes_[view], false);
        // Numbering starts again at 0 in each view: the first two look up zhijia0 to zhijia5, the
        // third zhijia0 to zhijia9. The second dimension of nails_ must hold the largest count,
        // 10.
        for (int nail = 0; nail < kNailCounts[view]; ++nail) {
            const std::string name = "zhijia" + std::to_string(nail);
            nails_[view][nail] = Child<engine::ui::ImageView>(nail_views_[view], name.c_str(), __LINE__);
        }
    }
    auto *nail_tools = Child<engine::ui::Layout>(jianzhijia_panel_, "Panel_Tools", __LINE__);
    auto *clipper = Child<engine::ui::ImageView>(nail_tools, "img_zhijiadao", __LINE__);
    zhijiadao_obj_.InitObj(clipper, true);
    zhijiadao_xx_ = Child<engine::Node>(clipper, "xx", __LINE__);
    // Its content size is what toWorld2partRect uses in place of a node's own size.
    nail_bound_ = Child<engine::ui::ImageView>(nail_tools, "bound", __LINE__);
    auto *cut = Child<engine::Armature>(nail_tools, "ani_zhijiadao", __LINE__);
    zhijiadao_ani_.InitAniEventObj(cut, true);
    if (cut) cut->getAnimation()->pause();

    // The skin picker.
    auto *skin_bg = Child<engine::ui::Widget>(root, "Image_skin_bg", __LINE__);
    // Panel and back are one node, so hiding skin_select_back_ hides the panel as well. The front
    // hangs directly under the root and has to be shown and hidden separately.
    skin_select_panel_ = skin_bg;
    skin_select_back_ = skin_bg;
    skin_select_front_ = Child<engine::ui::Widget>(root, "Image_skin_fg", __LINE__);
    skin_select_icons_ = Child<engine::Node>(skin_select_front_, "Node_skin_icons", __LINE__);
}

// The guide panel may be absent without a report, whereas a hand file that fails to load is
// reported. In both cases guide_hand_ ends up null, so users of the hand have to test it.
void GameMenu::BindGuideHand(engine::Node *root) {
    guide_panel_ = OptionalChild<engine::ui::Layout>(root, "Tool_Guide");
    guide_hand_ = engine::ui::LayoutReader::createNode(kGuideHandFile);
    if (!guide_hand_) {
        ReportMissing(__LINE__);
        return;
    }
    if (guide_panel_) {
        // The panel holds the hand from here on; this function takes no retain of its own.
        guide_panel_->addChild(guide_hand_, kGuideHandZOrder);
    } else {
        // Nowhere to hang it: the hand is not kept.
        guide_hand_ = nullptr;
        return;
    }
    if (engine::ui::Timeline *timeline = engine::ui::LayoutReader::createTimeline(kGuideHandFile)) {
        // The timeline is attached to the hand first so that it has a target; only then is it set
        // to frame 0 and looped through the named animation.
        guide_hand_->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        timeline->play(kGuideHandAnimation, true);
    }
    // The loop is already started when the hand is hidden, so showing it later needs no new play
    // call.
    guide_hand_->setVisible(false);
}

void GameMenu::BindSceneListener(engine::Node *root) {
    engine::Node *touch_node = Child<engine::Node>(root, "Node_touch", __LINE__);
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A repeated build drops the earlier listener first; otherwise two listeners would answer the
    // same touch.
    if (touch_listener_) {
        dispatcher->removeEventListener(touch_listener_);
        touch_listener_->release();
        touch_listener_ = nullptr;
    }
    // Without the touch node there is nothing to tie the listener to; touch_listener_ stays null
    // and the destructor skips it.
    if (!touch_node) return;
    touch_listener_ = engine::EventListenerTouchOneByOne::create();
    // The pointer is kept beyond this call, so the view takes its own hold, given back either by
    // the next build or by the destructor.
    touch_listener_->retain();
    // onTouchBegan accepts every touch; swallowing them would keep them from the listeners behind
    // this one.
    touch_listener_->setSwallowTouches(false);
    touch_listener_->onTouchBegan = [this](engine::Touch *touch, engine::Event *event) {
        return onTouchBegan(touch, event);
    };
    touch_listener_->onTouchMoved = [this](engine::Touch *touch, engine::Event *event) {
        onTouchMoved(touch, event);
    };
    touch_listener_->onTouchEnded = [this](engine::Touch *touch, engine::Event *event) {
        onTouchEnded(touch, event);
    };
    touch_listener_->onTouchCancelled = [this](engine::Touch *touch, engine::Event *event) {
        onTouchCancelled(touch, event);
    };
    // The listener's priority follows the place of Node_touch in the scene graph, and it is tied
    // to that node's life on the scene.
    dispatcher->addEventListenerWithSceneGraphPriority(touch_listener_, touch_node);
}

// A prop type without a row is a hole the collection has already reported; only a prop of the wrong
// kind is reported here.
void GameMenu::BindWorld() {
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    for (int type = 0; type < kGoodTypeCount; ++type) {
        auto *armature = dynamic_cast<engine::Armature *>(good_armatures_[type]);
        GameGood *good = goods->game_good(static_cast<EGameGoodType>(type));
        // Only a missing good is reported here; a missing armature was already reported when Child
        // looked it up.
        if (!good) ReportMissing(__LINE__);
        if (!armature || !good) continue;
        // The lock badge is searched inside the armature and may be null, which is why
        // OptionalChild is used and no failed check is written.
        good->InitGood(static_cast<EGameGoodType>(type), armature,
                       OptionalChild<engine::Node>(armature, "Image_lock"), true);
    }
    PropCollection *props = RuntimeInfo::SharedPropCollection();
    for (const ToolBinding &binding : kCareTools) {
        auto *armature = dynamic_cast<engine::Armature *>(prop_armatures_[binding.type]);
        auto *tool = props->game_prop_cast<GameLivelyProp>(binding.type);
        if (!tool && props->game_prop(binding.type)) ReportMissing(__LINE__);
        // Both halves are needed: without the armature or the tool this type is left unbound and
        // the loop goes on with the others.
        if (!armature || !tool) continue;
        tool->InitProp(binding.type, armature, OptionalChild<engine::Node>(armature, "Image_lock"),
                       OptionalChild<engine::Node>(armature, "Image_xx"),
                       OptionalChild<engine::ui::Layout>(armature, "mask"), true);
    }
    for (int i = 0; i < 6; ++i) {
        // The wardrobe types follow directly on one another: i = 3 gives type 13 and pairs it with
        // "Image_xiezi".
        const auto type = static_cast<EGamePropType>(kFirstClothType + i);
        auto *category = props->game_prop_cast<GameCellsProp>(type);
        if (!category && props->game_prop(type)) ReportMissing(__LINE__);
        if (!cloth_items_[i] || !category) continue;
        category->InitProp(type, cloth_items_[i], nullptr, true);
    }
}

// Runs through a table of state, enter and exit handler. A state the Fsm does not know is reported
// and skipped, and the remaining ones still get their handlers.
void GameMenu::regist_fsm() {
    using Handler = void (GameMenu::*)(BaseState *);
    static const struct {
        int state;
        Handler enter;
        Handler exit;
    } kHandlers[] = {
        {kGameStateRoleComing, &GameMenu::game_role_coming_enter, &GameMenu::game_role_coming_exit},
        {kGameStateInteractive, &GameMenu::interactive_enter, &GameMenu::interactive_exit},
        {kGameStateShower, &GameMenu::shower_enter, &GameMenu::shower_exit},
        {kGameStatePhotography, &GameMenu::photography_enter, &GameMenu::photography_exit},
        {kGameStateDressup, &GameMenu::dressup_enter, &GameMenu::dressup_exit},
        {kGameStateKitchen, &GameMenu::kitchen_enter, &GameMenu::kitchen_exit},
    };
    Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm();
    if (!fsm) {
        GAME_CHECK_FAILED();
        return;
    }
    // A second build of the same view must not list its handlers twice.
    fsm->RemoveStateInfoForTarget(this);
    for (const auto &handler : kHandlers) {
        NativeState *state = fsm->GetState(handler.state);
        if (!state) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The Fsm now refers to this view; Dispose and the destructor both take the entries off
        // again.
        state->state_info().AddOnEnterInfo(this, handler.enter);
        state->state_info().AddOnExitInfo(this, handler.exit);
    }
}

// ---- lifecycle ----

void GameMenu::RefreshData() {
    GameView::RefreshData();
    engine::Log::debug(kGameLogTag, "GameMenu::RefreshData");
    // From here on the view is put into its closed look: tab bar, side menus, close-ups and skin
    // picker all hidden. SlideMenuIn and EnterRoomMenu make their parts visible again when they
    // are needed.
    hide_room_menu();
    interactive_panel_.SetVisible(false);
    shower_panel_.SetVisible(false);
    dressup_panel_.SetVisible(false);
    SetShown(shuiqiang_panel_, false);
    SetShown(laoshu_panel_, false);
    SetShown(yanyaoshui_panel_, false);
    SetShown(xierduo_panel_, false);
    yanshui_hit_ani_.SetVisible(false);
    SetShown(jianzhijia_panel_, false);
    zhijiadao_ani_.SetVisible(false);
    SetShown(skin_select_back_, false);
    SetShown(skin_select_front_, false);
    // The interactive tab starts selected and raised, the same look that RefreshRoomBtns and
    // SwitchRoom together give to a chosen tab.
    GameObject &tab = room_tabs_[kRoomInteractive];
    if (engine::ui::CheckBox *box = tab.check_box_node()) box->setSelected(true);
    tab.GoPos(tab.initial_pos() + engine::Vec2(0.0f, kRaisedTab));
}

float GameMenu::ActionEnter() {
    return GameView::ActionEnter();
}

float GameMenu::ActionExit() {
    return GameView::ActionExit();
}

void GameMenu::Open() {
    GameView::Open();
    engine::Log::debug(kGameLogTag, "GameMenu::Open");
    // The listeners go on the nodes found by InitView, so a view has to be built before it is
    // opened.
    MakeButtons();
}

void GameMenu::MakeButtons() {
    for (int i = 0; i < kRoomTabCount; ++i) {
        engine::ui::Widget *tab = room_tabs_[i].widget_node();
        if (!tab) continue;
        // The tag is read in three places: by the two touch callbacks to learn the room, and by
        // RefreshRoomBtns to find the tab to raise.
        tab->setTag(i);
        AddTouchListenerWithTag(
            tab,
            [this](int tag) {
                // The press locks the screen's UI, and OnRoomTabReleased unlocks it 0.5 s after
                // the release. The two calls belong together.
                if (GameScreen *screen = GameScreen::RunningScreen()) screen->LockUi(false);
                // The kitchen tab is left out because its release shows only a message.
                // HandleRoomSelect would disable the tabs, and with no room entered no handler
                // would enable them again.
                if (tag != kRoomKitchen) HandleRoomSelect(static_cast<EGameRoomType>(tag));
            },
            [this](int tag) { OnRoomTabReleased(tag); }, false, kSoundClick);
    }
    if (engine::ui::Widget *fg = submenu_fg_.widget_node()) {
        AddTouchListener(
            fg,
            [this] {
                // The current prop is cleared last, so ExitSubMenu and GoActiveForCurProp still
                // run with it set.
                ExitSubMenu();
                GoActiveForCurProp();
                RuntimeInfo::SharedPropCollection()->cur_game_prop_ = nullptr;
            },
            true, kSoundClick);
    }
    struct Arrow {
        engine::ui::ImageView *arrow;
        void (GameMenu::*press)();
    };
    const Arrow arrows[] = {
        {props_arrow_up_, &GameMenu::HandleShowerArrowUp},
        {props_arrow_down_, &GameMenu::HandleShowerArrowDown},
        {cloth_arrow_up_, &GameMenu::HandleDressupArrowUp},
        {cloth_arrow_down_, &GameMenu::HandleDressupArrowDown},
        {submenu_arrow_up_, &GameMenu::HandleSubMenuArrowUp},
        {submenu_arrow_down_, &GameMenu::HandleSubMenuArrowDown},
    };
    for (const Arrow &arrow : arrows) {
        if (!arrow.arrow) continue;
        // Widget and handler are copied out of the table, since the lambda lives longer than the
        // local array it was built from.
        engine::ui::ImageView *widget = arrow.arrow;
        auto press = arrow.press;
        AddTouchListener(
            widget,
            [this, widget, press] {
                (this->*press)();
                addWidgetDelayShake(widget);
            },
            true, kSoundClick);
    }
    if (engine::ui::Widget *close = laoshu_close_.widget_node()) {
        AddTouchListener(
            close,
            [this] {
                // Closing the close-up is not enough: the toy itself is also put back to its
                // initial place and released, if the collection has it.
                ExitLaoShu(nullptr);
                if (GameGood *mouse = RuntimeInfo::SharedGoodCollection()->game_good(kGoodWindUpMouse)) {
                    mouse->GoInitialPos();
                    mouse->OnRelease();
                }
            },
            true, kSoundClick);
    }
    if (yanyaoshui_close_)
        AddTouchListener(
            yanyaoshui_close_, [this] { ExitYanyaoshuiSelect(nullptr); }, true, kSoundClick);
    if (xierduo_close_)
        AddTouchListener(
            xierduo_close_, [this] { ExitXierduoSelect(nullptr); }, true, kSoundClick);
    if (nail_view_closes_[0])
        AddTouchListener(
            nail_view_closes_[0], [this] { ExitZhijiadaoSelect(nullptr); }, true, kSoundClick);
    if (nail_view_closes_[1])
        AddTouchListener(
            nail_view_closes_[1], [this] { ExitZhijiadaoSelect2(nullptr); }, true, kSoundClick);
}

void GameMenu::Close() {
    GameView::Close();
    engine::Log::debug(kGameLogTag, "GameMenu::Close");
    GoodCollection *goods = RuntimeInfo::SharedGoodCollection();
    PropCollection *props = RuntimeInfo::SharedPropCollection();
    // The held toy and tool are dropped before the collections are cleared, so neither pointer is
    // left set to something already cleared.
    goods->cur_game_good_ = nullptr;
    props->cur_game_prop_ = nullptr;
    goods->GoodsClear();
    props->PropsClear();
}

void GameMenu::Dispose() {
    GameView::Dispose();
    engine::Log::debug(kGameLogTag, "GameMenu::Dispose");
    // The handlers come off as soon as the view is disposed, so a later state change no longer
    // reaches it; the destructor repeats the call for a view deleted without Dispose.
    if (Fsm *fsm = RuntimeInfo::SharedRuntimeInfo()->fsm()) fsm->RemoveStateInfoForTarget(this);
}

void GameMenu::Reset() {
    GameView::Reset();
}

void GameMenu::HandleUnlock(const int &shop_item) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleUnlock %d", shop_item);
}

// ---- the tab bar ----

void GameMenu::hide_room_menu() {
    room_menu_.SetVisible(false);
}

void GameMenu::EnterRoomMenu() {
    engine::Node *menu = room_menu_.node();
    if (!menu) return;
    // Made visible before the fade starts, because a fade on a hidden node would not be seen.
    room_menu_.SetVisible(true);
    Actions()->FadeInNode(menu, true, kRoomMenuFadeTime, nullptr, true);
}

void GameMenu::ExitRoomMenu() {
    engine::Node *menu = room_menu_.node();
    if (!menu) return;
    // The bar is hidden only by the callback at the end of the fade; hiding it at once would cut
    // the fade off.
    Actions()->FadeOutNode(menu, kRoomMenuFadeTime, engine::CallFunc::create([this] { hide_room_menu(); }),
                           true);
}

// ---- state handlers ----

void GameMenu::game_role_coming_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::game_role_coming_enter");
    // Every prop is made ready first, then the wardrobe categories alone are made active by the
    // zero-delay call. The care tools get their PropsGoActive in shower_enter.
    RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeAll);
    DelayCall(0.0f, [] { RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeCells); });
}

void GameMenu::game_role_coming_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::game_role_coming_exit");
    // The tab bar fades in 0.5 s after the arrival ends, not together with it.
    DelayCall(kRoomMenuDelay, [this] { EnterRoomMenu(); });
}

void GameMenu::interactive_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::interactive_enter");
    RuntimeInfo::SharedGoodCollection()->GoodsGoReady();
    DelayCall(0.0f,
              [] { RuntimeInfo::SharedGoodCollection()->GoodsGoActive(static_cast<EGameGoodType>(-1)); });
    // The menu slides in 0.5 s after the state is entered. EnterInteractive then starts another
    // 0.5 s through RefreshInteractiveMenu, so the tabs can be used again about 1 s after entry.
    DelayCall(kRoomMenuDelay, [this] {
        EnterInteractive();
        SetGoodMenu1Visible(true);
        SetGoodMenu2Visible(true);
        goods_node_.GoInitialPos();
    });
}

void GameMenu::interactive_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::interactive_exit");
    // The water gun and mouse close-ups belong to the toys, so they are closed together with the
    // toy menu whether or not they were opened.
    ExitInteractive();
    ExitShuiQiang();
    ExitLaoShu(nullptr);
}

void GameMenu::shower_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::shower_enter");
    PropCollection *props = RuntimeInfo::SharedPropCollection();
    props->PropsGoReady(kPropSubTypeLively);
    DelayCall(0.0f, [] { RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeLively); });
    // Turned off for the wardrobe categories while the pet is being washed and turned on again in
    // shower_exit; the two calls must stay paired.
    props->SetPropTargetsDisplay(false, kPropSubTypeCells);
    DelayCall(kRoomMenuDelay, [this] {
        // Each visit starts on page 0, with tool types 4 to 9 hidden. The page and the list's
        // position are set before EnterShower, so the menu slides in already in order.
        prop_page_ = 0;
        SetPropMenu1Visible(true, 0);
        SetPropMenu2Visible(false, prop_page_, true);
        props_node_.GoInitialPos();
        EnterShower();
    });
}

void GameMenu::shower_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::shower_exit");
    ExitShowerMenus();
    RuntimeInfo::SharedPropCollection()->SetPropTargetsDisplay(true, kPropSubTypeCells);
}

// Shared by shower_exit and ExitAllUI. It does not track which close-up is open but calls the
// exits of the eye, ear and nail panels each time.
void GameMenu::ExitShowerMenus() {
    ExitShower();
    ExitXierduoSelect(nullptr);
    ExitYanyaoshuiSelect(nullptr);
    ExitZhijiadaoSelect(nullptr);
    // The pet of role 4 has the third paw view; the others the second.
    if (CurrentPetIsRole(4)) {
        ExitZhijiadaoSelect3(nullptr);
    } else {
        ExitZhijiadaoSelect2(nullptr);
    }
}

void GameMenu::photography_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::photography_enter");
    if (FrameMenuView *frame = FrameMenu()) {
        frame->EnterPhotographyBtn();
        frame->EnterTakePhotoBtn();
    } else {
        GAME_CHECK_FAILED();
    }
    // This room slides in no side menu that would unlock the tabs, so the unlock is requested
    // directly and comes 0.5 s after entry.
    RefreshPhotography();
}

void GameMenu::photography_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::photography_exit");
    if (FrameMenuView *frame = FrameMenu()) {
        frame->ExitPhotographyBtn();
        frame->ExitTakePhotoBtn();
    } else {
        GAME_CHECK_FAILED();
    }
}

void GameMenu::dressup_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::dressup_enter");
    DelayCall(kRoomMenuDelay, [this] {
        EnterDressup();
        // The sub-menu begins closed on each visit: its list hidden and its panel parked 120 along
        // x from its initial place.
        SetShown(submenu_list_, false);
        submenu_.GoPos(submenu_.initial_pos() + engine::Vec2(kSubMenuOffset, 0.0f));
        if (cloth_scroll_) cloth_scroll_->scrollToTop(kClothScrollTime, true);
        SetShown(cloth_arrow_up_, false);
        SetShown(cloth_arrow_down_, false);
    });
    // The contest button comes up only when this check on the slot monster holds, while
    // dressup_exit takes the button away without asking.
    if (RuntimeInfo::SharedMonsterCollection()->IsSlotMonsterApear()) {
        // The callback captures nothing and finds the frame menu when it fires, so it does not
        // depend on this view still existing.
        DelayCall(kCompetitionBtnDelay, [] {
            if (FrameMenuView *frame = FrameMenu()) {
                frame->EnterCompetitionBtn();
            } else {
                GAME_CHECK_FAILED();
            }
        });
    }
}

void GameMenu::dressup_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::dressup_exit");
    ExitDressup();
    GoActiveForCurProp();
    if (FrameMenuView *frame = FrameMenu()) {
        frame->ExitCompetitionBtn();
    } else {
        GAME_CHECK_FAILED();
    }
}

void GameMenu::kitchen_enter(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::kitchen_enter");
    // All this does is unlock the tabs after 0.5 s, which is needed here because the kitchen
    // slides in no menu of its own.
    RefreshCompetition();
    if (MsgBoxView *box = MessageBox()) {
        box->ShowComingSoonMsg(nullptr);
    } else {
        GAME_CHECK_FAILED();
    }
}

void GameMenu::kitchen_exit(BaseState *) {
    engine::Log::debug(kGameLogTag, "GameMenu::kitchen_exit");
}

// ---- the scene listener ----

bool GameMenu::onTouchBegan(engine::Touch *, engine::Event *) {
    // Accepting the touch is what makes the dispatcher deliver its later move and end events.
    return true;
}

void GameMenu::onTouchMoved(engine::Touch *touch, engine::Event *) {
    // The pet's eyes follow the finger, in world coordinates; with no current pet the move is
    // ignored.
    if (GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_)
        pet->RoleEyesControl(touch->getLocation());
}

void GameMenu::onTouchEnded(engine::Touch *, engine::Event *) {
    if (GameRole *pet = RuntimeInfo::SharedRoleCollection()->cur_game_role_) pet->ResetRoleEyes();
}

void GameMenu::onTouchCancelled(engine::Touch *, engine::Event *) {}

// ---- room tabs ----

void GameMenu::OnRoomTabReleased(int tag) {
    if (tag == kRoomKitchen) {
        if (MsgBoxView *box = MessageBox()) {
            box->ShowComingSoonMsg(nullptr);
        } else {
            GAME_CHECK_FAILED();
        }
        // A tap on a check box marks it as selected, and since the room is not entered that mark
        // is taken off again.
        if (engine::ui::CheckBox *box = room_tabs_[kRoomKitchen].check_box_node()) box->setSelected(false);
    } else if (tag >= 0 && tag < kRoomTabCount) {
        HandleRoomSelectComplete(static_cast<EGameRoomType>(tag));
    }
    // Runs for every tag, the kitchen included, because the press locked the UI for every tab.
    DelayCall(kTabUnlockDelay, [] {
        if (GameScreen *screen = GameScreen::RunningScreen()) screen->UnlockUi(false);
    });
}

// First half of a tab tap, run on the press: it changes the look and locks the tabs.
// HandleRoomSelectComplete does the actual switch on the release.
void GameMenu::HandleRoomSelect(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleRoomSelect %d", static_cast<int>(room));
    RefreshRoomBtns(room);
    LockRoomBtns();
}

void GameMenu::RefreshRoomBtns(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::RefreshRoomBtns %d", static_cast<int>(room));
    RuntimeInfo::SharedEconomyManager()->ClearEconomyManager();
    for (GameObject &tab : room_tabs_) {
        engine::Node *node = tab.node();
        if (!node) continue;
        // For room 1, the tab tagged 1 goes to its initial place plus kRaisedTab and the others
        // return to their initial places. GoPos takes the initial position as its base, so
        // repeated calls do not add up.
        if (node->getTag() == static_cast<int>(room)) {
            tab.GoPos(tab.initial_pos() + engine::Vec2(0.0f, kRaisedTab));
        } else {
            tab.GoInitialPos();
        }
    }
    // The chosen tab is cleared as well; SwitchRoom, or the answer to stay in the jigsaw message,
    // selects the right one afterwards.
    for (GameObject &tab : room_tabs_) {
        if (engine::ui::CheckBox *box = tab.check_box_node()) box->setSelected(false);
    }
}

// Keeps a second tab from being tapped while a room change is under way. Whoever calls it relies
// on SwitchRoom or a room's entry to unlock the tabs.
void GameMenu::LockRoomBtns() {
    for (GameObject &tab : room_tabs_) {
        if (engine::ui::CheckBox *box = tab.check_box_node()) {
            box->setEnabled(false);
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void GameMenu::UnlockRoomBtns() {
    for (GameObject &tab : room_tabs_) {
        if (engine::ui::CheckBox *box = tab.check_box_node()) {
            box->setEnabled(true);
        } else {
            GAME_CHECK_FAILED();
        }
    }
}

void GameMenu::HandleRoomSelectComplete(const EGameRoomType &room) {
    engine::Log::debug(kGameLogTag, "GameMenu::HandleRoomSelectComplete %d", static_cast<int>(room));
    RuntimeInfo *runtime = RuntimeInfo::SharedRuntimeInfo();
    const EGameRoomType current = runtime->GetCurPlayRoom();
    // Asks only when the pet leaves the dress-up room with the slot monster out and the jigsaw not
    // done. Going from dress-up to shower then asks, while shower to photography, or a second tap
    // on dress-up, switches straight on.
    const bool ask = RuntimeInfo::SharedMonsterCollection()->IsSlotMonsterApear() &&
                     !UserInfo::SharedUserInfo()->IsJigsawOk() && current == kRoomDressup &&
                     room != kRoomDressup;
    if (!ask) {
        SwitchRoom(room);
        return;
    }
    MsgBoxView *box = MessageBox();
    if (!box) {
        GAME_CHECK_FAILED();
        return;
    }
    // The box may outlive this view: each answer finds the live tool menu again.
    box->ShowJigsawMsg(
        [] {
            GameMenu *menu = LiveToolMenu();
            if (!menu) return;
            const EGameRoomType stay = RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom();
            // The press already raised the tab of the room that was asked for, so staying means
            // putting the bar back to the current room. No room is entered, so the tabs are also
            // unlocked here.
            menu->RefreshRoomBtns(stay);
            if (stay >= 0 && stay < kRoomTabCount) {
                if (engine::ui::CheckBox *tab = menu->room_tab(stay).check_box_node()) tab->setSelected(true);
            }
            menu->UnlockRoomBtns();
            auto *contest =
                ViewManager::SharedLayoutManager()->logic_cast<GameCompetition>(GameCompetition::kViewId);
            if (!contest) {
                GAME_CHECK_FAILED();
                return;
            }
            contest->StartCompetition();
        },
        [room] {
            // The room arrives by reference but is captured by value, since the answer can come
            // after this function has returned.
            if (GameMenu *menu = LiveToolMenu()) menu->SwitchRoom(room);
        });
}

void GameMenu::SwitchRoom(const EGameRoomType &room) {
    if (room >= 0 && room < kRoomTabCount) {
        // RefreshRoomBtns left every box cleared, so the chosen one is selected here.
        if (engine::ui::CheckBox *tab = room_tabs_[room].check_box_node()) tab->setSelected(true);
    }
    RuntimeInfo *runtime = RuntimeInfo::SharedRuntimeInfo();
    // A tap on the tab of the current room changes no state, so no enter handler would run to
    // unlock the tabs; it is done at once.
    if (runtime->GetCurPlayRoom() == room) {
        UnlockRoomBtns();
    } else {
        // Needed again for the path through the jigsaw message; the entered room's handler starts
        // the unlock.
        LockRoomBtns();
        runtime->EnterGameRoom(room);
    }
    GameAudioManager::SharedGameAudioManager()->PlayMusic(kMusicRoom);
}

void GameMenu::DelayUnlockRoomBtns() {
    DelayCall(kTabUnlockDelay, [this] { UnlockRoomBtns(); });
}

// Passed to SlideMenuIn by EnterInteractive. This one and the five Refresh functions below do the
// same single thing: they enable the tabs again after 0.5 s.
void GameMenu::RefreshInteractiveMenu() {
    DelayUnlockRoomBtns();
}

void GameMenu::RefreshShowerMenu() {
    DelayUnlockRoomBtns();
}

void GameMenu::RefreshPhotography() {
    DelayUnlockRoomBtns();
}

void GameMenu::RefreshDressupMenu() {
    DelayUnlockRoomBtns();
}

void GameMenu::RefreshCompetition() {
    DelayUnlockRoomBtns();
}

void GameMenu::RefreshSubMenu() {
    DelayUnlockRoomBtns();
}

// Counterpart of ExitAllUI: brings back the side menu that belongs to the current room.
// Photography and kitchen have none and get the tab bar alone.
void GameMenu::EnterAllUI() {
    engine::Log::debug(kGameLogTag, "GameMenu::EnterAllUI");
    switch (RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom()) {
        case kRoomShower:
            EnterShower();
            break;
        case kRoomDressup:
            EnterDressup();
            break;
        case kRoomInteractive:
            EnterInteractive();
            break;
        default:
            break;
    }
    EnterRoomMenu();
}

void GameMenu::ExitAllUI() {
    engine::Log::debug(kGameLogTag, "GameMenu::ExitAllUI");
    switch (RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom()) {
        case kRoomShower: {
            ExitShowerMenus();
            // A tool still held is released as well, after the menus have been sent away.
            if (GameProp *held = RuntimeInfo::SharedPropCollection()->cur_game_prop_) held->OnRelease();
            break;
        }
        case kRoomDressup:
            // With the sub-menu's list showing, the wardrobe leaves at once; otherwise it leaves
            // 0.5 s later, while the tab bar starts to fade immediately in both cases.
            if (submenu_list_ && submenu_list_->isVisible()) {
                ExitDressup();
            } else {
                DelayCall(kRoomMenuDelay, [this] { ExitDressup(); });
            }
            break;
        case kRoomInteractive:
            ExitInteractive();
            if (GameGood *held = RuntimeInfo::SharedGoodCollection()->cur_game_good_) held->OnRelease();
            ExitShuiQiang();
            ExitLaoShu(nullptr);
            break;
        default:
            break;
    }
    ExitRoomMenu();
}

// ---- geometry ----

engine::Rect GameMenu::getColRect(engine::Node *node) {
    if (!node) return engine::Rect();
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Size &size = node->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

// Gives the upper left quarter of the node: an 80 by 40 node at (100, 200) yields a 40 by 20
// rectangle at (100, 220).
engine::Rect GameMenu::getColRect_half(engine::Node *node) {
    if (!node) return engine::Rect();
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Size &size = node->getContentSize();
    return engine::Rect(origin.x, origin.y + size.height * 0.5f, size.width * 0.5f, size.height * 0.5f);
}

// One fifth of each side from the lower left corner, which is 4 percent of the area: a 100 by 50
// node gives 20 by 10, or 200 of 5000.
engine::Rect GameMenu::getColRect_4percent(engine::Node *node) {
    if (!node) return engine::Rect();
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Size &size = node->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width / 5.0f, size.height / 5.0f);
}

// The middle of getColRect: an 80 by 40 node at (100, 200) gives (140, 220).
engine::Vec2 GameMenu::getContainPoint(engine::Node *node) {
    const engine::Rect rect = getColRect(node);
    return engine::Vec2(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
}

// Travel time at 1000 units per second, so a distance of 250 takes 0.25 s. The node's position is
// relative to its parent, and the point has to be given in that same space.
float GameMenu::getendtime(engine::Node *node, const engine::Vec2 &point) {
    if (!node) return 0.0f;
    return node->getPosition().distance(point) / 1000.0f;
}

engine::Rect GameMenu::toWorldRect(engine::Node *node) {
    if (!node) return engine::Rect();
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Size &size = node->getContentSize();
    // The size of the bounding box of the content rectangle's corners in world space.
    const engine::Vec2 corners[4] = {origin, node->convertToWorldSpace(engine::Vec2(size.width, 0.0f)),
                                     node->convertToWorldSpace(engine::Vec2(0.0f, size.height)),
                                     node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    float min_x = origin.x, max_x = origin.x, min_y = origin.y, max_y = origin.y;
    for (const engine::Vec2 &corner : corners) {
        min_x = std::min(min_x, corner.x);
        max_x = std::max(max_x, corner.x);
        min_y = std::min(min_y, corner.y);
        max_y = std::max(max_y, corner.y);
    }
    // The size is that of the box around the four corners, while the position stays the converted
    // (0, 0) corner. A 100 by 50 node drawn at scale 2 with that corner at (10, 20) gives 200 by
    // 100 at (10, 20).
    return engine::Rect(origin.x, origin.y, max_x - min_x, max_y - min_y);
}

// Keeps the world position of the node but swaps in the content size of the "bound" image; without
// that image the rectangle has an empty size.
engine::Rect GameMenu::toWorld2partRect(engine::Node *node) {
    engine::Rect rect = toWorldRect(node);
    rect.size = nail_bound_ ? nail_bound_->getContentSize() : engine::Size();
    return rect;
}

// A node's position is given in its parent's space, so the parent does the conversion; a node
// without a parent has its own position returned unchanged.
engine::Vec2 GameMenu::toWorldPoint(engine::Node *node) {
    if (!node) return engine::Vec2();
    engine::Node *parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// ---- menu slides ----

void GameMenu::SlideMenuIn(GameObject &panel, const std::function<void()> &refresh) {
    engine::Node *node = panel.node();
    if (!node) return;
    panel.SetVisible(true);
    const engine::Vec2 home = panel.initial_pos();
    Actions()->MenuIn(node, kUnitScale, home + engine::Vec2(kMenuSlideOffset, 0.0f), kUnitScale, home,
                      nullptr, 0.0f);
    // Called as soon as the slide has been started, not at its end, so the 0.5 s until the tabs
    // unlock counts from the start of the slide.
    if (refresh) refresh();
}

void GameMenu::SlideMenuOut(GameObject &panel) {
    engine::Node *node = panel.node();
    if (!node) return;
    const engine::Vec2 home = panel.initial_pos();
    // The end-of-slide callback keeps this pointer, so the wrapper passed in has to outlive the
    // slide; the callers pass members of the view.
    GameObject *object = &panel;
    Actions()->MenuOut(node, kUnitScale, home, kUnitScale, home + engine::Vec2(kMenuSlideOffset, 0.0f),
                       engine::CallFunc::create([object] { object->SetVisible(false); }), 0.0f, true,
                       kMenuSlideTime);
}

void GameMenu::EnterInteractive() {
    SlideMenuIn(interactive_panel_, [this] { RefreshInteractiveMenu(); });
}

void GameMenu::ExitInteractive() {
    SlideMenuOut(interactive_panel_);
}

void GameMenu::EnterShower() {
    SlideMenuIn(shower_panel_, [this] { RefreshShowerMenu(); });
}

void GameMenu::ExitShower() {
    SlideMenuOut(shower_panel_);
}

void GameMenu::EnterDressup() {
    if (!dressup_panel_.node()) return;
    dressup_panel_.SetVisible(true);
    // The foreground is parked aside on each entry, so it does not keep the place it had when the
    // wardrobe was last left.
    submenu_fg_.GoPos(submenu_fg_.initial_pos() + engine::Vec2(kSubMenuOffset, 0.0f));
    SlideMenuIn(dressup_panel_, [this] { RefreshDressupMenu(); });
}

void GameMenu::ExitDressup() {
    SlideMenuOut(dressup_panel_);
    // The sub-menu is closed along with the wardrobe, so it does not stay open for the next visit.
    ExitSubMenu();
}

void GameMenu::SetGoodMenu1Visible(bool) {
    SetShown(goods_arrow_up_, false);
    SetShown(goods_arrow_down_, false);
}

void GameMenu::SetGoodMenu2Visible(bool) {
    SetShown(goods_arrow_up_, false);
    SetShown(goods_arrow_down_, false);
}

namespace {

// Can be null for a type the collection has no prop for, so callers test the result.
GameProp *CareTool(int type) {
    return RuntimeInfo::SharedPropCollection()->game_prop(static_cast<EGamePropType>(type));
}

// Both ends are included: ShowTools(4, 5, false) hides types 4 and 5.
void ShowTools(int first, int last, bool shown) {
    for (int type = first; type <= last; ++type) {
        if (GameProp *tool = CareTool(type)) tool->SetVisible(shown);
    }
}

}  // namespace

// Covers tool types 0 to 3. Hiding applies to all of them, but showing passes over a tool for
// which IsOnReady() holds.
void GameMenu::SetPropMenu1Visible(bool visible, int page) {
    for (int type = 0; type <= 3; ++type) {
        GameProp *tool = CareTool(type);
        if (!tool) continue;
        if (!visible) {
            tool->SetVisible(false);
        } else if (!tool->IsOnReady()) {
            tool->SetVisible(true);
        }
    }
    // The arrows follow the page whatever the visible flag says: page 0 shows only down, page 1
    // both, page 2 only up.
    SetShown(props_arrow_up_, page != 0);
    SetShown(props_arrow_down_, page == 0 || page == 1);
}

// Covers tool types 4 to 9. Page 1 ends with 4 to 7 shown and 8 and 9 hidden, whichever way the
// list moved; any other page shows 6 to 9 and hides 4 and 5. Types 6 and 7 therefore appear on
// both.
void GameMenu::SetPropMenu2Visible(bool visible, int page, bool downward) {
    if (!visible) {
        ShowTools(4, 9, false);
    } else if (page == 1) {
        if (downward) ShowTools(6, 9, false);
        ShowTools(8, 9, false);
        ShowTools(4, 7, true);
    } else {
        ShowTools(4, 5, false);
        ShowTools(6, 9, true);
    }
}
