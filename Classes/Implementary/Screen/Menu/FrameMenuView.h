#pragma once
// The persistent frame menu (view 7): the coin counter, the progress bar, the button menu and the
// jigsaw. A shell so far: it writes what it is asked to the game log, shows and saves the coins, adds
// the flown points to its bar and runs each done callback at once (its animations come with the
// menu itself), and hands out a jigsaw piece at the end of a pass.
#include <functional>

#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

class FrameMenuView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewFrameMenu;
    // The shop item whose unlock panel announces a jigsaw piece.
    static constexpr int kJigsawShopItem = 78;
    using Callback = std::function<void()>;

    explicit FrameMenuView(EViewId id) : ViewLogic(id) {}

    // Keeps the layout's root and hides its contest button; the root is not retained.
    void InitView(engine::Node *root) override;
    engine::Node *root() const { return root_; }

    // Shows the wallet's coins and saves them (save slot 2).
    void RefreshCoinTips();
    // Flies the points from the world point to the bar, adds them to the bar's display, then done.
    void AddProgress(int points, const engine::Vec2 &from_world, const Callback &done, bool flag);
    // The coin-gain animation; at its end done, then the coins shown and saved.
    void AutoAddCoin(int coins, const Callback &done);
    void ProgressFullEffect(const Callback &done);
    void ExitAllUI(bool with_coins);
    void EnterAllUI();
    // Collapses the expanded button menu.
    void MenuClose();
    // The button row fades in and works again / fades out and stops working.
    void EnterBtnsMenu();
    void ExitBtnsMenu();
    bool btns_shown() const { return btns_shown_; }
    // A pass may win a jigsaw piece; when it does, the unlock panel shows it. Answers whether it did.
    bool GetOneJigsawForRolePass();

    // The gift button stands for the host's icon advertisement; hidden when there is none.
    void HideGiftBtn();
    bool gift_shown() const { return gift_shown_; }

    // The contest button ("Image_competition"): when hidden it shows at its initial scale, fades in
    // over 0.2 s, then works and pulses for as long as it shows.
    void EnterCompetitionBtn();
    // Null without a layout.
    engine::Node *competition_button() const;
    bool IsCompetitionBtnShown() const;
    // The pointing hand at the world point for 1.2 s, only while the contest button shows.
    void RefreshHandTips(const engine::Vec2 &world_point);
    int hand_tips_shown() const { return hand_tips_shown_; }
    const engine::Vec2 &last_hand_tip() const { return last_hand_tip_; }

    bool menu_expanded() const { return menu_expanded_; }
    void set_menu_expanded(bool expanded) { menu_expanded_ = expanded; }
    bool ui_shown() const { return ui_shown_; }
    // The coins the counter shows and the points the bar shows.
    int shown_coins() const { return shown_coins_; }
    int shown_progress() const { return shown_progress_; }
    // Points flown so far, and the world point of the last flight.
    int flights() const { return flights_; }
    const engine::Vec2 &last_from() const { return last_from_; }

    // Recorded until the menu's own buttons and gift box arrive: each writes its name to the log.
    void showBoxGiftBtns();
    void GetOneJigsawForCompetition();
    void EnterPhotographyBtn();
    void EnterCoinTips();

private:
    engine::Node *root_ = nullptr;
    float competition_scale_ = 1.0f;
    int hand_tips_shown_ = 0;
    engine::Vec2 last_hand_tip_;

    bool menu_expanded_ = false;
    bool btns_shown_ = true;
    bool ui_shown_ = true;
    bool gift_shown_ = true;
    int shown_coins_ = 0;
    int shown_progress_ = 0;
    int flights_ = 0;
    engine::Vec2 last_from_;
};
