#pragma once
// The tool menu of the play screen (view 15): the room tab bar, the toy, care-tool and clothing
// menus, the close-up panels and the guide hand. Building it binds every care tool, good and wardrobe
// category to its widget; its handlers on the play states 2 to 7 slide the room menus in and out.
// The item lists and the close-ups live in GameMenuLists.cpp and GameMenuCloseUps.cpp.
#include <functional>
#include <vector>

#include "Implementary/Data/EGameRoomType.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/Play/GameView.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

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
};
