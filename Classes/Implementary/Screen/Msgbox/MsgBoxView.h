#pragma once
// The one message box of the game (view 8): OK and yes/no boxes, coming soon, coins won, the jigsaw
// and rating boxes, and the unlock offers for coins, a rewarded video or a mini game. Each Show lays
// out its box, pops the board in and keeps one or two callbacks; a button press hides the box with
// its animation and only then runs the callback of the pressed button.
#include <functional>
#include <string>

#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/ViewLogic.h"

namespace engine {
namespace ui {
class ImageView;
class Layout;
class Text;
class TextBMFont;
class Widget;
}  // namespace ui
}  // namespace engine

// Which gift-box offer shows; the video button sets it to 2 and posts kNoticeBoxGiftStateChange.
extern int g_GiftBoxShowState;
extern const char *const kNoticeBoxGiftStateChange;

class MsgBoxView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewMsgBox;
    using Callback = std::function<void()>;

    // The nine buttons, in the layout's order.
    enum EMsgButton {
        kBtnOk = 0,
        kBtnOkComming,
        kBtnYes,
        kBtnNo,
        kBtnClose,
        kBtnUnlockRate,
        kBtnUnlockVideo,
        kBtnUnlockMiniGame,
        kBtnUnlockCoin,
        kBtnCount,
    };
    static const char *const kButtonNames[kBtnCount];

    explicit MsgBoxView(EViewId id) : ViewLogic(id) {}
    ~MsgBoxView() override = default;

    void InitView(engine::Node *root) override;
    // Hides the box.
    void RefreshData() override;
    float ActionEnter() override { return 0.0f; }
    float ActionExit() override { return 0.0f; }
    // Enables the buttons and gives each its handler.
    void Open() override;
    void Close() override {}
    void Dispose() override {}

    void ShowMsgWithOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                       bool pulse_video, bool hide_unlock_board);
    void ShowMsgWithOk_comming(const std::string &text, const Callback &callback, bool native_ad,
                               bool pop_ad);
    void ShowMsgWithYN(const std::string &text, const Callback &yes, const Callback &no, bool native_ad,
                       bool pop_ad);
    void ShowRateMsg(const Callback &callback);
    // The callback is the video button's; closing runs nothing.
    void ShowVideoMsg(const Callback &callback, bool gift);
    void ShowMiniGameMsg(const Callback &callback);
    void ShowCostCoinMsg(const int &shop_item, const Callback &callback);
    void ShowGetCoinMsg(int amount, const Callback &callback);
    void ShowComingSoonMsg(const Callback &callback);
    void ShowJigsawMsg(const Callback &yes, const Callback &no);
    // ShowMsgWithOk 0.05 s later, with OK back at its own height.
    void ShowMsgWithOk22(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                         bool pulse_video, bool hide_unlock_board);
    // A button press: the box hides, then the chosen callback runs.
    void HideMsg();
    void HideMsgComplete();

    void ShowDefalutUI(bool native_ad, bool pop_ad);
    // Places the host's native advertisement under the board when the host has one.
    void HandleNativeAd();
    void RefreshLayoutForAd();
    void RefreshLayoutForNative();
    void LockBtns();
    void UnlockockBtns();

    bool is_show_btn_ok() const { return IsShown(kBtnOk); }
    bool is_show_btn_ok_coom() const { return IsShown(kBtnOkComming); }
    bool is_show_btn_close() const { return IsShown(kBtnClose); }
    bool is_show_btn_unlock_rate() const { return IsShown(kBtnUnlockRate); }
    bool is_show_btn_unlock_video() const { return IsShown(kBtnUnlockVideo); }
    bool is_show_btn_unlock_minigame() const { return IsShown(kBtnUnlockMiniGame); }
    bool is_show_btn_unlock_coin() const { return IsShown(kBtnUnlockCoin); }
    bool is_show_text_msg() const;

private:
    // What a derived box shows before its generic Show; kLeave keeps the node as it is.
    enum EShown { kHide = 0, kShow = 1, kLeave = 2 };
    struct BoxLayout {
        bool fg_unlock;
        bool fg_coming_soon;
        bool yes_no;
        bool ok;
        EShown ok_comming;
        bool close;
        EMsgButton offer;  // the one offer button shown; kBtnCount for none
        bool text;
        bool icon;
        bool node_rate;
        bool coin_get;
        bool coming_soon;
        bool jigsaw;
        bool bg_unlock;
    };

    void ApplyBoxLayout(const BoxLayout &layout);
    // The generic OK box; with reset_ok_y OK goes back to its own height after the text is set.
    void ShowOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                bool pulse_video, bool hide_unlock_board, bool comming, bool reset_ok_y);
    void SetText(const std::string &text);
    // The text fades in after the board's pop-in starts, when it is shown.
    void FadeInText();
    // The 0.8 s guard of a Show: the buttons come alive unless another Show came meanwhile.
    void UnlockAfterGuard();
    void OnButton(EMsgButton button);
    bool IsShown(EMsgButton button) const;
    engine::ui::Widget *Button(EMsgButton button) const;

    // The layout's nodes; null when missing (reported when the view is built).
    engine::ui::Layout *panel_bg_ = nullptr;
    engine::ui::Layout *panel_ad_ = nullptr;
    engine::ui::ImageView *image_fg_ = nullptr;
    engine::ui::ImageView *image_fg_unlock_ = nullptr;
    engine::ui::ImageView *image_fg_coming_soon_ = nullptr;
    engine::ui::ImageView *fg_comming_ = nullptr;
    engine::ui::ImageView *unlock_fg_unlock_ = nullptr;
    engine::ui::TextBMFont *coin_price_ = nullptr;
    engine::Node *node_rate_ = nullptr;
    engine::ui::ImageView *image_jisaw_ = nullptr;
    engine::ui::ImageView *image_bisai_ = nullptr;

    GameObject board_;
    GameObject bg_;
    GameObject bg_comming_;
    GameObject bg_unlock_;
    GameObject buttons_[kBtnCount];
    GameObject text_content_;
    GameObject icon_;
    GameObject coin_get_;
    GameObject coin_get_label_;
    GameObject coming_soon_;

    bool default_layout_ = true;
    bool cancel_chosen_ = false;
    Callback confirm_callback_;
    Callback cancel_callback_;
    // Counts the generic Shows: tells a delayed unlock or a finished hide whether a newer box is up.
    int show_count_ = 0;
};
