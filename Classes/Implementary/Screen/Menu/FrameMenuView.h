#pragma once
// The persistent frame menu (view 7) of the pet selection and the play screen: the button menu that
// fans out, the coin counter with the progress bar, the room buttons, the pointing hand, the icon
// advertisement's gift button, the jigsaw panel, and the play screen's gift box, gift board and
// promotion button. Built once, it keeps its state between the two screens.
#include <functional>
#include <string>

#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class ParticleSystem;
namespace ui {
class Button;
class ImageView;
class Layout;
class TextBMFont;
class Widget;
}  // namespace ui
}  // namespace engine

class FrameMenuView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewFrameMenu;
    // The shop item whose unlock panel announces a jigsaw piece.
    static constexpr int kJigsawShopItem = 78;
    // The shop item whose unlock panel announces a gift's coins.
    static constexpr int kGiftCoinsShopItem = 91;
    // Skeleton rows of the gift box and the gift buttons: idle loop, opening, coin reveal.
    static constexpr int kGiftIdleAni = 19;
    static constexpr int kGiftOpenAni = 20;
    static constexpr int kGiftRevealAni = 21;
    // The promotion's faces; the last is the gift box's turn.
    static constexpr int kPromotionFaces = 3;
    using Callback = std::function<void()>;

    explicit FrameMenuView(EViewId id);
    ~FrameMenuView() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override { return 0.0f; }
    float ActionExit() override { return 0.0f; }
    void Open() override;
    void Close() override {}
    void Dispose() override {}

    // Null before InitView.
    engine::Node *root() const { return root_; }

    // The button menu.
    void onMenuBtnHandle(int tag);
    void MenuOpen();
    void MenuClose();
    void hide_menu_btns();
    void EnterBtnsMenu();
    void ExitBtnsMenu();
    // Whether the menu panel shows and takes touches.
    bool btns_shown() const;
    bool IsMenuOpen() const;

    void EnterAllUI();
    void ExitAllUI(bool with_coins);

    // Room buttons and the hand.
    void EnterCompetitionBtn();
    void ExitCompetitionBtn();
    void EnterPhotographyBtn();
    void ExitPhotographyBtn();
    void EnterTakePhotoBtn();
    void ExitTakePhotoBtn();
    void onTakePhotoBtnClick(engine::Ref *sender, int type);
    // Null without a layout.
    engine::Node *competition_button() const { return competition_btn_.node(); }
    bool IsCompetitionBtnShown() const;
    void RefreshHandTips(const engine::Vec2 &world_point);

    // The icon advertisement's gift button.
    void RefreshGift();
    void onGiftBtnClick(engine::Ref *sender, int type);
    void HideGiftBtn();
    bool gift_shown() const;

    // Coins and progress.
    void RefreshCoinTips();
    void EnterCoinTips();
    void ExitCoinTips();
    engine::Vec2 GetCoinPos();
    void RefreshProgress();
    void RefreshProgress(float fraction);
    void AddProgress(int points, const engine::Vec2 &from_world, const Callback &done, bool flag);
    void AutoAddCoin(int coins, const Callback &done);
    void ProgressFullEffect(const Callback &done);

    // The jigsaw panel.
    void EnterJigsaw(bool new_piece);
    void RefreshJigsaw(bool new_piece);
    void ExitJigsaw();
    // A filled bar / the contest may win a piece; when one is won the unlock panel shows it and then
    // the panel lands it. Answers whether a piece was won.
    bool GetOneJigsawForRolePass();
    bool GetOneJigsawForCompetition();

    // The gift box, the gift board and the promotion.
    void showBoxGiftBtns();
    void hideBoxGiftBtns();
    void Register_boxliwu();
    void Register_boxliwu111();
    void circlebtnTexiao();
    void updatehezi(float unused);
    static int randomda();
    bool is_show_btn_close_liwu() const;
    void onNoticeBoxGiftStateChangeCall(engine::Ref *object);
    // The gift board pops in 0.1 s later: its close button when hidden, then the board.
    void PopInGiftBoard();
    // The gift box of the current screen idles again and takes touches.
    void RearmGiftBox();

    // A declined video offer hides a gift box's holder: its actions stop, and 180 s later the state is
    // back to 1 (the holder shown again when asked; otherwise it waits for its next turn).
    static void HideGiftPanelForAWhile(engine::Node *panel, bool show_again);
    // A text row in the player's language; empty (logged) without the row.
    static std::string LanguageText(int id);
    // The promotion faces shared with the pet selection: the image in the language, and the action.
    static std::string PromotionFaceImage(int face, bool chinese);
    static void RunPromotionFace(int face);
    // Reads the face's image into a new texture that the attachment takes over; a face image that
    // does not load keeps the previous one (logged).
    static void ShowPromotionFace(engine::SkeletonAnimation *skeleton, int face);

    // The care tools and toys read it: true after MenuOpen, false after MenuClose.
    bool menu_open_ = false;

private:
    // The jigsaw panel, the gift board and the gift box's holders (part of InitView).
    void InitJigsawAndGifts(bool chinese);
    // Finds a named descendant; a miss writes the failed-check line.
    engine::Node *Seek(engine::Node *parent, const std::string &name, int line) const;
    void FlyOut(GameObject &button, float delay);
    void FlyIn(GameObject &button, const engine::Vec2 &target, float delay);
    GameObject &SoundButton();
    void SetSoundButtons();
    void CollapsedLayout();
    void InstallButtons();
    // The flown amount's last steps.
    void ProgressCopyArrived(engine::Node *copy, int points, const Callback &done);
    void LandJigsawPiece(int index);
    void OnGiftBoxTouch();
    void OnGiftButtonTouch(int index);
    void GiftButtonOpened(int index);
    void GiftButtonRevealed(int index, int amount);
    void CloseGiftBoard();
    void PromotionStepA();

    engine::Node *root_ = nullptr;

    engine::ui::Layout *btns_panel_ = nullptr;
    GameObject open_btn_;
    GameObject close_btn_;
    GameObject sound_on_btn_;
    GameObject sound_off_btn_;
    GameObject camera_btn_;
    GameObject more_btn_;
    GameObject home_btn_;
    GameObject minigame_btn_;
    GameObject gift_btn_;
    GameObject competition_btn_;
    GameObject photography_btn_;
    GameObject take_photo_btn_;
    GameObject reward_img_;
    GameObject coin_panel_;
    engine::ui::TextBMFont *coin_label_ = nullptr;
    GameObject percent_bg_;
    engine::ui::Layout *progress_clip_ = nullptr;
    GameObject progress_coin_;
    GameAniEventObject collect_ani_;
    GameAniEventObject coin_effect_ani_;

    engine::ui::Layout *jigsaw_panel_ = nullptr;
    engine::ui::ImageView *jigsaw_bg_ = nullptr;
    engine::ui::ImageView *jigsaw_img_ = nullptr;
    engine::Node *jigsaw_node_ = nullptr;
    engine::ui::ImageView *jigsaw_frame_ = nullptr;
    engine::ParticleSystem *jigsaw_eye_particle_ = nullptr;
    engine::ui::ImageView *jigsaw_reward_frame_ = nullptr;
    engine::ParticleSystem *jigsaw_complete_particle_ = nullptr;
    engine::ui::ImageView *jigsaw_go_btn_ = nullptr;
    engine::ui::ImageView *jigsaw_close_btn_ = nullptr;

    engine::Node *hand_tips_ = nullptr;
    GameObject jigsaw_clips_[6];
    engine::Node *jigsaw_clip_tips_[6] = {};

    engine::ui::Layout *board_panel_ = nullptr;
    GameObject board_close_;
    GameObject board_;
    GameObject board_mask_;
    engine::Node *board_nodes_[4] = {};
    GameControlObject board_btns_[4];

    GameControlObject promotion_;
    GameControlObject gift_box_;
    engine::Node *box_gift_node_ = nullptr;
    engine::ui::Layout *gift_panel_ = nullptr;
    engine::Node *promotion_panel_ = nullptr;
    engine::ui::Button *promotion_button_ = nullptr;
    bool gift_box_built_ = false;
    int promotion_face_ = 0;
};
