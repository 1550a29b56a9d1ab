#pragma once
// The pet selection (view 6): the four pets on a carousel of three places with two arrows, the
// price tag under the centre pet, the gift box that offers a rewarded video and the promotion
// button. Choosing the centre pet opens the jigsaw (pet 1 before its jigsaw is complete), unlocks
// it through the economy, or starts it on the play screen. Built anew on every visit.
#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class TextBMFont;
class Widget;
}  // namespace ui
}  // namespace engine

class GameSelectView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewGameSelect;
    // Carousel places.
    enum ERoleDisplayType { kDisplayLeft = 0, kDisplayCentre = 1, kDisplayRight = 2 };

    explicit GameSelectView(EViewId id);
    ~GameSelectView() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override { return 0.0f; }
    float ActionExit() override { return 0.0f; }
    void Open() override;
    void Close() override {}
    void Dispose() override;
    void HandleUnlock(const int &shop_item) override;

    // Choose a pet: only the centre pet, and not while a move, an unlock or a start is under way.
    void onGameSelectHandle(const EGameRoleType &type);
    // The last pet asked for, whether or not it was taken.
    EGameRoleType last_selected() const { return last_selected_; }
    void onArrowBtnClick(engine::Ref *sender, int type);
    void RefreshRoleSelect();
    // Hides the arrows, price tag, gift box and promotion for a picture, and shows them again.
    void SetUiVisible(bool visible);
    void CurrentRoleOnEffect();
    void ShowRoleCostCoin();
    void HideRoleCostCoin();
    void ShowRoleCostRebris();
    void HideRoleCostRebris();
    static EGameRoleType GetRoleType2Left(const EGameRoleType &type);
    static EGameRoleType GetRoleType2Right(const EGameRoleType &type);
    static engine::Vec2 GetRoleDisplayPos(const ERoleDisplayType &place);
    static engine::Vec2 GetRoleDisplayScale(const ERoleDisplayType &place);

    void Register_boxliwu();
    void circlebtnTexiao();
    void updatehezi(float unused);
    void onNoticeBoxGiftStateChangeCall(engine::Ref *object);

    // An unlock or a start is in progress; the back key waits while it is set.
    bool selection_started() const { return busy_; }
    void set_selection_started(bool started) { busy_ = started; }
    EGameRoleType centre_role() const { return centre_role_; }

    // The gift-box skeleton; the frame menu re-arms it when its board closes or pays.
    GameControlObject gift_box_;

private:
    void PlaceRole(int type, ERoleDisplayType place);
    void MoveRole(int type, ERoleDisplayType to, bool last);
    void CarouselDone();
    void StartRole(int type);
    void OnGiftBoxTouch();

    GameObject arrow_left_;
    GameObject arrow_right_;
    GameObject cost_;
    engine::ui::ImageView *lock_template_ = nullptr;
    engine::ui::ImageView *new_template_ = nullptr;
    engine::ui::ImageView *cost_coin_ = nullptr;
    engine::ui::TextBMFont *cost_label_ = nullptr;
    engine::ui::ImageView *cost_debris_ = nullptr;
    engine::ui::Layout *promotion_panel_ = nullptr;
    engine::ui::Button *promotion_button_ = nullptr;
    int promotion_face_ = -1;
    EGameRoleType left_role_ = kGameRole3;
    EGameRoleType centre_role_ = kGameRole0;
    EGameRoleType right_role_ = kGameRole1;
    bool busy_ = false;
    GameControlObject promotion_;
    engine::Node *gift_panel_ = nullptr;
    engine::Node *role_panel_ = nullptr;
    EGameRoleType last_selected_ = kGameRoleNone;
};
