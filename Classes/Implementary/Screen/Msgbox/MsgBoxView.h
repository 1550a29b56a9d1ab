#pragma once
// The one message box of the game (view 8): OK and yes/no boxes and the unlock offers for coins, a
// rewarded video or a mini game. A shell so far: each Show writes what it was asked to the game log
// and keeps the box's kind, text and callbacks; a button press hides the box at once and runs the
// callback of the pressed button (the box's layout and animations come with the box itself).
#include <functional>
#include <string>

#include "Implementary/Screen/ViewLogic.h"

class MsgBoxView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewMsgBox;
    using Callback = std::function<void()>;

    // The kind of box on show.
    enum EMsgKind {
        kMsgNone = 0,
        kMsgOk,
        kMsgYesNo,
        kMsgVideo,
        kMsgMiniGame,
        kMsgCostCoin,
    };

    explicit MsgBoxView(EViewId id) : ViewLogic(id) {}

    void ShowMsgWithOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                       bool pulse_video, bool hide_unlock_board);
    void ShowMsgWithYN(const std::string &text, const Callback &yes, const Callback &no, bool native_ad,
                       bool pop_ad);
    // The callback is the video button's; closing runs nothing.
    void ShowVideoMsg(const Callback &callback, bool gift);
    void ShowMiniGameMsg(const Callback &callback);
    void ShowCostCoinMsg(const int &shop_item, const Callback &callback);

    // Stands in for the box's buttons: OK, yes and the offer buttons confirm; no and close cancel.
    // The box hides, then the chosen callback runs once.
    void PressButton(bool cancel);
    void HideMsg();

    bool shown() const { return kind_ != kMsgNone; }
    EMsgKind kind() const { return kind_; }
    const std::string &text() const { return text_; }
    int shop_item() const { return shop_item_; }
    bool native_ad() const { return native_ad_; }
    bool pop_ad() const { return pop_ad_; }
    // Boxes shown since the view was made.
    int show_count() const { return show_count_; }

private:
    void Show(EMsgKind kind, const std::string &text, const Callback &confirm, const Callback &cancel);
    void HideMsgComplete();

    EMsgKind kind_ = kMsgNone;
    std::string text_;
    int shop_item_ = 0;
    bool native_ad_ = false;
    bool pop_ad_ = false;
    int show_count_ = 0;
    bool cancel_chosen_ = false;
    Callback confirm_callback_;
    Callback cancel_callback_;
};
