#pragma once
// The tool menu of the play screen (view 15): the room tab bar, the toy, care-tool and clothing
// menus, the close-up panels and the guide hand. Building it binds every care tool, good and wardrobe
// category to its widget; its handlers on the play states 2 to 7 slide the room menus in and out.
// The item lists and the close-ups live in GameMenuLists.cpp and GameMenuCloseUps.cpp.
#include <functional>
#include <string>
#include <vector>

#include "Implementary/Data/EGameRoomType.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/Play/GameView.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Touch;
namespace ui {
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine

class BaseState;
class GameMonster;
class GameProp;

class GameMenu : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameMenu;
    static constexpr int kRoomTabCount = 5;
    // How far the chosen tab stands above its place.
    static constexpr float kRaisedTab = 16.0f;
    // Seconds of the menu slides and of the tab bar's fades.
    static constexpr float kMenuSlideTime = 0.5f;
    static constexpr float kRoomMenuFadeTime = 0.2f;
    // A room menu slides in from this far right of its place.
    static constexpr float kMenuSlideOffset = 200.0f;

    explicit GameMenu(EViewId id);
    ~GameMenu() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    // Makes the buttons.
    void Open() override;
    // Also lets go of the held good and prop and clears every prop and good.
    void Close() override;
    void Dispose() override;
    void HandleUnlock(const int &shop_item) override;
    void Reset() override;

    // The tab bar.
    void hide_room_menu();
    void EnterRoomMenu();
    void ExitRoomMenu();

    // Room tabs and the room switch.
    void HandleRoomSelect(const EGameRoomType &room);
    void HandleRoomSelectComplete(const EGameRoomType &room);
    // Also restarts the progress cool-downs.
    void RefreshRoomBtns(const EGameRoomType &room);
    void LockRoomBtns();
    void UnlockRoomBtns();
    // Each enables the tabs 0.5 s later.
    void RefreshInteractiveMenu();
    void RefreshShowerMenu();
    void RefreshPhotography();
    void RefreshDressupMenu();
    void RefreshCompetition();
    void RefreshSubMenu();
    // All of the menu around the pet's pass.
    void EnterAllUI();
    void ExitAllUI();

    // Geometry of a node, in world space unless said otherwise.
    engine::Rect getColRect(engine::Node *node);
    engine::Rect getColRect_half(engine::Node *node);
    // A fifth of the size, despite the name.
    engine::Rect getColRect_4percent(engine::Node *node);
    engine::Vec2 getContainPoint(engine::Node *node);
    float getendtime(engine::Node *node, const engine::Vec2 &point);
    engine::Rect toWorldRect(engine::Node *node);
    // With the size of the nail close-up's "bound" image.
    engine::Rect toWorld2partRect(engine::Node *node);
    engine::Vec2 toWorldPoint(engine::Node *node);

    // Menu slides.
    void EnterInteractive();
    void ExitInteractive();
    void EnterShower();
    void ExitShower();
    void EnterDressup();
    void ExitDressup();
    // Both hide the toy arrows, whatever the argument.
    void SetGoodMenu1Visible(bool visible);
    void SetGoodMenu2Visible(bool visible);
    // The page-0 care tools and the care-tool arrows.
    void SetPropMenu1Visible(bool visible, int page);
    // The care tools 4 to 9.
    void SetPropMenu2Visible(bool visible, int page, bool downward);

    // Item lists, the wardrobe sub-menu and the skin picker (GameMenuLists.cpp).
    void EnterSubMenu();
    void ExitSubMenu();
    void HandleInteractiveArrowUp();
    void HandleInteractiveArrowDown();
    void HandleShowerArrowUp();
    void HandleShowerArrowDown();
    void HandleDressupArrowUp();
    void HandleDressupArrowDown();
    void HandleSubMenuArrowUp();
    void HandleSubMenuArrowDown();
    void GoActiveForCurProp();
    void addWidgetDelayShake(engine::ui::Widget *widget);
    // A prop or toy is dragged / was released.
    void ItemOnTouch();
    void ItemOnRelease();
    void RefreshSkinSelect(GameProp *prop, GameMonster *monster, const std::vector<int> &res_ids);
    void EnterSkinSelect();
    void ExitSkinSelect(const std::function<void()> &done);

    // The close-ups (GameMenuCloseUps.cpp). Leaving runs the callback once the panel is closed.
    void EnterYanyaoshuiSelect();
    void ExitYanyaoshuiSelect(const std::function<void()> &callback);
    void EnterXierduoSelect();
    void ExitXierduoSelect(const std::function<void()> &callback);
    void EnterZhijiadaoSelect();
    void ExitZhijiadaoSelect(const std::function<void()> &callback);
    void ExitZhijiadaoSelect2(const std::function<void()> &callback);
    void ExitZhijiadaoSelect3(const std::function<void()> &callback);
    // The wind-up mouse panel; leaving it does nothing when it is not shown.
    void EnterLaoShu();
    void ExitLaoShu(const std::function<void()> &callback);
    void GoLaoShuTips();
    void StopLaoShuTips();
    void EnterShuiQiang();
    void ExitShuiQiang();

    // The handlers of the play states 2 to 7.
    void game_role_coming_enter(BaseState *state);
    void game_role_coming_exit(BaseState *state);
    void interactive_enter(BaseState *state);
    void interactive_exit(BaseState *state);
    void shower_enter(BaseState *state);
    void shower_exit(BaseState *state);
    void photography_enter(BaseState *state);
    void photography_exit(BaseState *state);
    void dressup_enter(BaseState *state);
    void dressup_exit(BaseState *state);
    void kitchen_enter(BaseState *state);
    void kitchen_exit(BaseState *state);

    // The scene listener on "Node_touch": claims every touch and swallows none.
    bool onTouchBegan(engine::Touch *touch, engine::Event *event);
    void onTouchMoved(engine::Touch *touch, engine::Event *event);
    void onTouchEnded(engine::Touch *touch, engine::Event *event);
    void onTouchCancelled(engine::Touch *touch, engine::Event *event);

    bool laoshu_shown() const { return laoshu_shown_; }
    // The clothing sub-menu list and its cell model, which the wardrobe props read.
    engine::ui::ListView *sub_menu_list() const { return submenu_list_; }
    engine::ui::Widget *cell_model() const;
    GameObject &room_tab(int room) { return room_tabs_[room]; }
    GameObject &room_menu() { return room_menu_; }
    engine::Node *guide_hand() const { return guide_hand_; }
    int prop_page() const { return prop_page_; }

private:
    void BindToyMenu(engine::Node *root);
    void BindCareToolMenu(engine::Node *root);
    void BindWardrobe(engine::Node *root);
    void BindCloseUps(engine::Node *root);
    void BindGuideHand(engine::Node *root);
    void BindSceneListener(engine::Node *root);
    void BindWorld();
    void regist_fsm();
    void MakeButtons();
    // The second tab callback: the switch, or the kitchen's coming-soon box; the unlock 0.5 s later.
    void OnRoomTabReleased(int tag);
    // The switch itself, once the jigsaw prompt has been passed.
    void SwitchRoom(const EGameRoomType &room);
    void DelayUnlockRoomBtns();
    // The care-tool menu and every close-up that may be open in the shower room.
    void ExitShowerMenus();
    void SlideMenuIn(GameObject &panel, const std::function<void()> &refresh);
    void SlideMenuOut(GameObject &panel);

    // Frame.
    GameObject room_menu_;
    GameObject interactive_panel_;
    GameObject shower_panel_;
    GameObject dressup_panel_;
    engine::ui::ImageView *goods_arrow_up_ = nullptr;
    engine::ui::ImageView *goods_arrow_down_ = nullptr;
    engine::ui::ImageView *props_arrow_up_ = nullptr;
    engine::ui::ImageView *props_arrow_down_ = nullptr;
    engine::ui::ImageView *cloth_arrow_up_ = nullptr;
    engine::ui::ImageView *cloth_arrow_down_ = nullptr;
    engine::ui::Layout *goods_panel_ = nullptr;
    GameObject goods_node_;
    engine::ui::Layout *props_panel_ = nullptr;
    GameObject props_node_;
    engine::ui::ScrollView *cloth_scroll_ = nullptr;
    GameObject submenu_;
    engine::ui::ListView *submenu_list_ = nullptr;
    GameObject submenu_fg_;
    GameObject submenu_template_;
    engine::ui::ImageView *submenu_arrow_up_ = nullptr;
    engine::ui::ImageView *submenu_arrow_down_ = nullptr;
    engine::Node *scene_node_ = nullptr;
    engine::Node *guide_hand_ = nullptr;
    GameObject room_tabs_[kRoomTabCount];
    engine::EventListenerTouchOneByOne *touch_listener_ = nullptr;  // retained
    int prop_page_ = 0;
    engine::Node *props_list_node_ = nullptr;
    engine::ui::Layout *guide_panel_ = nullptr;
    // The wardrobe categories, in prop-type order 10 to 15.
    engine::ui::ImageView *cloth_items_[6] = {};
    // The care-tool armatures by prop type 0 to 9, and the goods' by good type.
    engine::Node *prop_armatures_[10] = {};
    engine::Node *good_armatures_[6] = {};

    // Skin picker: "Image_skin_bg" is both the panel and its back, "Image_skin_fg" its front, and
    // "Node_skin_icons" in it holds "Image_1" to "Image_5".
    engine::ui::Widget *skin_select_panel_ = nullptr;
    engine::ui::Widget *skin_select_back_ = nullptr;
    engine::ui::Widget *skin_select_front_ = nullptr;
    engine::Node *skin_select_icons_ = nullptr;

    // Water gun: "Panel_shuiqiang".
    engine::ui::Layout *shuiqiang_panel_ = nullptr;
    GameObject shuiqiang_point_;  // "Image_point"
    engine::ParticleSystem *shuiqiang_hit_ = nullptr;
    engine::ui::Layout *shuiqiang_area_ = nullptr;
    GameObject shuiqiang_gun_;  // "Node_shuiqiang"
    engine::ui::ImageView *shuiqiang_hand_ = nullptr;
    engine::ParticleSystem *shuiqiang_shot_ = nullptr;

    // Wind-up mouse: "Panel_laoshu".
    engine::ui::Layout *laoshu_panel_ = nullptr;
    GameObject laoshu_bg_;     // "Image_bg"
    GameObject laoshu_close_;  // "Image_close"
    GameAniObject laoshu_ani_;
    GameAniObject laoshu_tips_;
    engine::ui::Layout *laoshu_touch_ = nullptr;
    bool laoshu_shown_ = false;

    // Eyes: "Panel_yanyaoshui" > "Image_bg", and its "Panel_Tools".
    engine::ui::Layout *yanyaoshui_panel_ = nullptr;
    engine::ui::ImageView *yanyaoshui_bg_ = nullptr;
    engine::ui::ImageView *yanyaoshui_close_ = nullptr;
    engine::Node *yanyaoshui_node_ = nullptr;
    engine::ui::ImageView *yanshi_[2] = {};      // "Image_yanshi_1", "Image_yanshi_2"
    engine::ui::ImageView *yanyaoshui_[2] = {};  // "Image_yanyaoshui_1", "Image_yanyaoshui_2"
    engine::ui::Widget *eye_checks_[2] = {};     // "left_check", "right_check"
    engine::ui::ImageView *item_yanyaoshui_ = nullptr;
    engine::ui::ImageView *item_chouzhi_ = nullptr;
    engine::ui::ImageView *item_chouzhi_jin_ = nullptr;
    engine::Node *item_yanyaoshui_xx_ = nullptr;
    engine::Node *item_chouzhi_xx_ = nullptr;
    GameAniEventObject yanshui_hit_ani_;  // "ani_yanshui_hit"

    // Ears: "Panel_xierduo" > "Image_bg", and its "Panel_Tools".
    engine::ui::Layout *xierduo_panel_ = nullptr;
    engine::ui::ImageView *xierduo_bg_ = nullptr;
    engine::ui::ImageView *xierduo_close_ = nullptr;
    engine::ui::ImageView *zawu_[3] = {};  // "monster_zawu1" to "monster_zawu3"
    engine::ui::ImageView *zamao_ = nullptr;
    engine::ui::ImageView *zamao_0_ = nullptr;
    engine::ui::ImageView *chongzi_ = nullptr;
    GameObject chongzi_obj_;
    GameObject niezi_obj_;     // "img_niezi"
    GameObject mianqian_obj_;  // "img_mianqian"
    engine::Node *niezi_xx_ = nullptr;
    engine::Node *mianqian_xx_ = nullptr;
    GameAniEventObject niezi_ani_;     // "ani_niezi"
    GameAniEventObject mianqian_ani_;  // "ani_mianqian"

    // Nails: "Panel_jianzhijia" with its three paw views and its "Panel_Tools".
    static constexpr int kNailViewCount = 3;
    static constexpr int kMaxNails = 10;
    engine::ui::Layout *jianzhijia_panel_ = nullptr;
    // "jianzhijia_hou", "jianzhijia_qian", "jianzhijia_qian_0".
    engine::ui::Widget *nail_views_[kNailViewCount] = {};
    engine::ui::ImageView *nail_view_closes_[kNailViewCount] = {};
    // "zhijia0" to "zhijia5" of the first two views, "zhijia0" to "zhijia9" of the third.
    engine::ui::ImageView *nails_[kNailViewCount][kMaxNails] = {};
    GameObject zhijiadao_obj_;  // "img_zhijiadao"
    engine::Node *zhijiadao_xx_ = nullptr;
    engine::ui::ImageView *nail_bound_ = nullptr;  // "bound"
    GameAniEventObject zhijiadao_ani_;             // "ani_zhijiadao"

    // ---- Close-up state (GameMenuLists.cpp, GameMenuCloseUps.cpp) ----
public:
    // Eye close-up.
    void onItemTouchListener_zhijin(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void onItemTouchListener_yanyaoshui(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void ItemTouchMove_yanyaoshui();
    // Gives a drop when the drops are over an eye still waiting for one; true when none was given.
    bool CheckTrigger_yanyaoshui();
    void ani_yanshui_effect(const std::function<void()> &done);
    // Every target's rub count is 0 or less.
    bool checkIsDirtyClean();
    // Whether the left / right overlay is clean: under a tenth of its pixels show.
    bool checkCleanDirty();
    bool checkCleanDirty2();
    void playStep2();
    void playStep();

    // The guide hand.
    void showGuide();
    void showSlideGuide(engine::Node *from, engine::Node *to);
    void startTrack(const std::vector<engine::Vec2> &world_points);
    void startTouchAnim(const engine::Vec2 &ignored);
    void cancelGuide();

    // Ear close-up.
    void eyeMonsterInit();
    void onXiJunButtonClicked(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void onItemTouchListener_niezi(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void ani_niezi_effect();
    void onItemTouchListener_mianqian(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void playStep3();

    // Nail close-up.
    void EnterZhijiadaoSelect2();
    void EnterZhijiadaoSelect3();
    void onItemTouchListener_zhijia(engine::Ref *sender, engine::ui::Widget::TouchEventType type);
    void playStep4();
    void playStep5();
    void playStep6();

    // Water gun.
    void UpdateShuiQiangPos(const engine::ui::Widget::TouchEventType &type);

    // Read by tests and scripts.
    int eye_step() const { return eye_step_; }
    bool guide_running() const { return guide_running_; }
    int nails_left() const { return nails_left_; }
    bool holds_nail_lock() const { return nail_lock_held_; }
    engine::Node *eye_layer(int eye) const { return eye == 1 ? eye_layer_1_ : eye_layer_2_; }

    static constexpr int kGuideActionTag = 8000;
    static constexpr int kArrowShakeTag = 8001;

private:
    // 40 in 100: the host's pop-up moment, its end 0.6 s later; answers whether it rolled.
    bool RollPopAD(bool end_later);
    // The current pet's role-table id, 0 without one.
    static int CurrentRoleId();
    // The care tool reports its close-up done, and the next one by use order is marked.
    static void ReportCloseUpDone(int prop_type, bool open_next);
    // A close-up's board squashes away; once it is gone, the tidy-up, the panel hides, then the callback.
    void SquashPanelAway(engine::Node *board, engine::Node *panel, const std::function<void()> &tidy,
                         const std::function<void()> &callback);
    void RemoveEyeLayers();
    engine::Node *MakeEyeLayer(engine::ui::ImageView *target);
    bool IsLayerClean(engine::Node *layer);
    void GiveEyeDrop(int eye);
    void CompleteEar();
    // The nail views' shared steps.
    void OpenNailView(int view, const std::string &picture);
    // The view's nails, shown at full opacity, become the targets.
    void NailTargets(int view);
    void CloseNailView(int view, const std::function<void()> &callback);
    void CutNail(engine::ui::ImageView *nail);
    void NailCutDone(engine::ui::ImageView *nail);
    // A close from outside the close-up (room exit, the pass): pending steps lapse, the lock goes back.
    void CloseNailsFromOutside();
    void ReleaseNailLock();
    void OnGunTouch(engine::ui::Widget::TouchEventType type);
    engine::Vec2 GunParking() const;

    int eye_step_ = 0;
    int eye_drops_left_ = 0;
    bool eye_drops_done_ = false;
    bool eye_drops_held_ = false;
    engine::Vec2 eye_drops_home_;
    bool wipe_sound_busy_ = false;
    engine::Node *eye_layer_1_ = nullptr;  // retained
    engine::Node *eye_layer_2_ = nullptr;  // retained
    std::vector<engine::ui::Widget *> closeup_targets_;
    bool guide_running_ = false;
    int insect_hits_ = 0;
    bool insect_done_ = false;
    bool hair_done_ = false;
    bool swab_done_ = false;
    bool tool_armed_ = false;
    int nails_left_ = 0;
    bool nail_view_switched_ = false;
    // The nail close-up's opening; a delayed step of an older one does nothing.
    int nail_opening_ = 0;
    bool nail_lock_held_ = false;
};
