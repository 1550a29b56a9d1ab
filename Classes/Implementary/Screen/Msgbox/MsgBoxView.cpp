/*
 * Shows one message box at a time over a shared set of nodes, which InitView finds by name and
 * wraps. A typed box first picks its parts through ApplyBoxLayout and then goes through ShowOk or
 * ShowMsgWithYN, which store the callbacks, reset the rest, lock the buttons and animate the board
 * in. A button press records confirm or cancel and starts HideMsg, and the stored callback runs
 * only once the board has popped out. A counter raised by each shown box tells delayed work
 * whether its own box is still the current one.
 */
#include "Implementary/Screen/Msgbox/MsgBoxView.h"

#include <algorithm>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

// Becomes 2 when the video button is pressed, just before the notification named below is posted.
int g_GiftBoxShowState = 1;
const char *const kNoticeBoxGiftStateChange = "NoticeBoxGiftStateChangeCall";

// The order must follow EMsgButton: InitView stores the node with name i in slot i, and the other
// methods index the buttons by enum value. A name moved here without its enum value would wire a
// press to the wrong button.
const char *const MsgBoxView::kButtonNames[kBtnCount] = {
    "Image_ok",           "Image_ok_comming_soon", "Image_yes",
    "Image_no",           "Image_close",           "Image_unlock_rate",
    "Image_unlock_video", "Image_unlock_minigame", "Image_unlock_coin",
};

namespace {

const EAudioId kSoundClick = 1;
const EAudioId kSoundShow = 2;
const EAudioId kSoundHide = 3;

// Buttons are dead this long after a Show.
const float kButtonGuard = 0.8f;
const float kButtonPopInDelay = 0.2f;
const float kTextFadeInDelay = 0.2f;
const float kTextFadeIn = 0.6f;
const float kTextFadeOut = 0.3f;
const float kBoardPopOutDelay = 0.1f;
const float kOk22Delay = 0.05f;

// The native advertisement's place under the board, in design points.
const float kNativeAdWidth = 405.0f;
const float kNativeAdHeight = 316.0f;
// The gap between the advertisement panel's top edge and the board's bottom edge.
const float kBoardAboveAd = 40.0f;

// The icon of a coin offer fits into this box.
const float kIconWidth = 102.0f;
const float kIconHeight = 88.0f;

const float kVideoButtonScale = 1.2f;

const int kTextUnlockForCoins = 2;
const int kTextMiniGame = 8;
const int kTextRate = 9;
const int kTextVideo = 7;
const int kTextGift = 19;

// A missing string row is reported and gives an empty text, so the box still opens and can be
// closed.
std::string Text(int id) {
    GameString *row = GameStringTbl::SharedGameStringTbl()->game_string(id);
    if (!row) {
        GAME_CHECK_FAILED();
        return std::string();
    }
    return row->GetLanguageText();
}

// A direct child of the parent; a missing one is reported and stays null.
template <typename T>
T *Child(engine::Node *parent, const char *name) {
    T *node = parent ? dynamic_cast<T *>(parent->getChildByName(name)) : nullptr;
    if (!node) {
        engine::Log::debug(kGameLogTag, "MsgBoxView: no node %s", name);
        GAME_CHECK_FAILED();
    }
    return node;
}

// Accepts null, because InitView leaves a null pointer for each node it could not find.
void SetShown(engine::Node *node, bool shown) {
    if (node) node->setVisible(shown);
}

bool Shown(const engine::Node *node) {
    return node && node->isVisible();
}

// A null image is skipped. That covers both a missing node and a button whose cast to ImageView
// fails.
void LoadFrame(engine::ui::ImageView *image, const char *frame) {
    if (image) image->loadTexture(frame, engine::ui::TextureResType::PLIST);
}

using view_shortcuts::Actions;
using view_shortcuts::Host;

}  // namespace

// Each lookup searches direct children only, so the calls have to follow the nesting of the
// layout: panel, board, then the parts of the board. A missing parent makes its children null as
// well, each with its own report.
void MsgBoxView::InitView(engine::Node *root) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::InitView");
    panel_bg_ = Child<engine::ui::Layout>(root, "Panel_bg");
    engine::ui::Layout *board = Child<engine::ui::Layout>(panel_bg_, "Panel_board");
    panel_ad_ = Child<engine::ui::Layout>(panel_bg_, "Panel_ad");
    engine::ui::ImageView *bg = Child<engine::ui::ImageView>(board, "Image_bg");
    image_fg_ = Child<engine::ui::ImageView>(bg, "Image_fg");
    image_fg_unlock_ = Child<engine::ui::ImageView>(bg, "Image_fg_unlock");
    image_fg_coming_soon_ = Child<engine::ui::ImageView>(bg, "Image_fg_coming_soon");
    engine::ui::ImageView *bg_comming = Child<engine::ui::ImageView>(board, "Image_bg_comming");
    fg_comming_ = Child<engine::ui::ImageView>(bg_comming, "fg_comming");
    engine::ui::ImageView *bg_unlock = Child<engine::ui::ImageView>(board, "Image_bg_unlock");
    unlock_fg_unlock_ = Child<engine::ui::ImageView>(bg_unlock, "Image_fg_unlock");
    engine::ui::Widget *buttons[kBtnCount];
    for (int i = 0; i < kBtnCount; ++i) buttons[i] = Child<engine::ui::Widget>(board, kButtonNames[i]);
    coin_price_ = Child<engine::ui::TextBMFont>(buttons[kBtnUnlockCoin], "BitmapFontLabel_coin");
    engine::ui::Text *text = Child<engine::ui::Text>(board, "Text_content");
    node_rate_ = Child<engine::Node>(board, "Node_rate");
    engine::ui::ImageView *icon = Child<engine::ui::ImageView>(board, "Image_icon");
    engine::ui::ImageView *coin_get = Child<engine::ui::ImageView>(board, "Image_coin_get");
    engine::ui::TextBMFont *coin_get_label = Child<engine::ui::TextBMFont>(coin_get, "BitmapFontLabel_coin");
    engine::ui::ImageView *coming_soon = Child<engine::ui::ImageView>(board, "Image_coming_soon");
    image_jisaw_ = Child<engine::ui::ImageView>(board, "Image_jisaw");
    image_bisai_ = Child<engine::ui::ImageView>(board, "Image_bisai");

    SetShown(panel_ad_, false);
    if (buttons[kBtnUnlockVideo]) buttons[kBtnUnlockVideo]->setScale(kVideoButtonScale);
    // The record is read once, here. Changing it later does not swap these frames until InitView
    // runs again.
    if (GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false)) {
        LoadFrame(image_fg_unlock_, "unlock_ti_zhong.png");
        LoadFrame(unlock_fg_unlock_, "unlock_ti_zhong.png");
        LoadFrame(image_fg_coming_soon_, "comingsoon_02_1.png");
        LoadFrame(fg_comming_, "comingsoon_02_1.png");
        LoadFrame(image_jisaw_, "unlock_tips_jigsaw_zhong.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnYes]), "store_More_money_yes_zhong.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnNo]), "store_More_money_no_zhong.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnOk]), "store_More_money_ok_cn.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnOkComming]),
                  "store_More_money_ok_cn.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnUnlockRate]), "unlock_anniu_rate.png");
        LoadFrame(dynamic_cast<engine::ui::ImageView *>(buttons[kBtnUnlockVideo]),
                  "unlock_anniu_free_zhong.png");
    }

    // Last, so the video button's recorded scale is its enlarged one.
    board_.InitObj(board, true);
    bg_.InitObj(bg, true);
    bg_comming_.InitObj(bg_comming, true);
    bg_unlock_.InitObj(bg_unlock, true);
    for (int i = 0; i < kBtnCount; ++i) buttons_[i].InitObj(buttons[i], true);
    text_content_.InitObj(text, true);
    icon_.InitObj(icon, true);
    coin_get_.InitObj(coin_get, true);
    coin_get_label_.InitObj(coin_get_label, true);
    coming_soon_.InitObj(coming_soon, true);
}

// Hides the whole panel, so nothing is seen until a Show call turns it on again in ShowDefalutUI.
void MsgBoxView::RefreshData() {
    SetShown(panel_bg_, false);
}

// Registers one listener for each button that exists. The lambda holds its own copy of the enum
// value, so all buttons can share OnButton.
void MsgBoxView::Open() {
    UnlockockBtns();
    for (int i = 0; i < kBtnCount; ++i) {
        engine::ui::Widget *button = Button(static_cast<EMsgButton>(i));
        if (!button) continue;
        const EMsgButton which = static_cast<EMsgButton>(i);
        AddTouchListener(
            button, [this, which]() { OnButton(which); }, true, kSoundClick);
    }
}

// Only No and Close count as cancel; OK, Yes and the unlock offers all confirm. The choice must be
// stored before HideMsg, because HideMsgComplete reads it, and without a board that happens inside
// the same call.
void MsgBoxView::OnButton(EMsgButton button) {
    cancel_chosen_ = button == kBtnNo || button == kBtnClose;
    if (button == kBtnUnlockVideo) {
        // Set before posting, so that an observer reading it during the notification finds 2. Both
        // happen at the press, ahead of the confirm callback, which waits for the board to pop
        // out.
        g_GiftBoxShowState = 2;
        engine::NotificationCenter::getInstance()->postNotification(kNoticeBoxGiftStateChange);
    }
    HideMsg();
}

engine::ui::Widget *MsgBoxView::Button(EMsgButton button) const {
    return buttons_[button].widget_node();
}

// Looks at the button's own visible flag. A button inside a hidden panel can therefore still count
// as shown.
bool MsgBoxView::IsShown(EMsgButton button) const {
    return Shown(buttons_[button].node());
}

bool MsgBoxView::is_show_text_msg() const {
    return Shown(text_content_.node());
}

// Used at two moments: while a box is popping in, and from a press until the box has closed. The
// second keeps another tap from starting HideMsg again during the pop-out.
void MsgBoxView::LockBtns() {
    for (int i = 0; i < kBtnCount; ++i) {
        if (engine::ui::Widget *button = Button(static_cast<EMsgButton>(i))) button->setEnabled(false);
    }
}

void MsgBoxView::UnlockockBtns() {
    for (int i = 0; i < kBtnCount; ++i) {
        if (engine::ui::Widget *button = Button(static_cast<EMsgButton>(i))) button->setEnabled(true);
    }
}

// The counter is copied, so a timer left from an earlier box does nothing. If box 4 opens at 0 s
// and box 5 at 0.5 s, the timer at 0.8 s compares 4 with 5 and leaves the buttons locked; box 5
// gets them at 1.3 s.
void MsgBoxView::UnlockAfterGuard() {
    const int show = show_count_;
    DelayCall(kButtonGuard, [this, show]() {
        if (show == show_count_) UnlockockBtns();
    });
}

// Common start of every box. It turns the panel on but hides the board, which the caller then
// brings in with NodeCuteAppear. It also makes bg_ visible each time, so a box that wants bg_
// hidden must hide it after this call.
void MsgBoxView::ShowDefalutUI(bool native_ad, bool pop_ad) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowDefalutUI %s %s", native_ad ? "true" : "false",
                       pop_ad ? "true" : "false");
    SetShown(panel_bg_, true);
    board_.SetVisible(false);
    bg_.SetVisible(true);
    bg_comming_.SetVisible(false);
    // False only after ApplyBoxLayout, whose choice this block would otherwise overwrite. ShowOk
    // and ShowMsgWithYN set it back to true, so a typed layout holds for one box and the next
    // plain box starts from the defaults.
    if (default_layout_) {
        SetShown(image_fg_, false);
        SetShown(image_fg_unlock_, false);
        SetShown(image_fg_coming_soon_, false);
        for (EMsgButton shown : {kBtnYes, kBtnNo, kBtnOk}) buttons_[shown].SetVisible(true);
        text_content_.SetVisible(true);
        for (EMsgButton hidden :
             {kBtnClose, kBtnUnlockCoin, kBtnUnlockRate, kBtnUnlockVideo, kBtnUnlockMiniGame})
            buttons_[hidden].SetVisible(false);
        icon_.SetVisible(false);
        SetShown(node_rate_, false);
        coin_get_.SetVisible(false);
        coming_soon_.SetVisible(false);
        SetShown(image_jisaw_, false);
        SetShown(image_bisai_, false);
        bg_unlock_.SetVisible(false);
    }
    // A pulse or an interrupted pop can leave a node at another scale. Going back to the recorded
    // one gives each animation the same start; for the video button that is 1.2, not 1.
    board_.GoInitialScale();
    for (int i = 0; i < kBtnCount; ++i) buttons_[i].GoInitialScale();
    LockBtns();
    if (pop_ad) Host()->ShowPopADBegin(false);
    if (native_ad) {
        HandleNativeAd();
    } else {
        RefreshLayoutForNative();
    }
    // The end call does not check the counter: it comes 0.8 s after the begin call, whichever box
    // is up by then.
    if (pop_ad) DelayCall(kButtonGuard, []() { Host()->ShowPopADEnd(false); });
}

// Makes room for a native advertisement, or hides it and leaves the default positions.
// ShowMsgWithYN can reach this twice for one box, so every position is worked out from the
// recorded ones and a repeat changes nothing.
void MsgBoxView::HandleNativeAd() {
    if (panel_ad_) panel_ad_->setContentSize(engine::Size(kNativeAdWidth, kNativeAdHeight));
    PlatformInterface *host = Host();
    // When a pop-up advertisement can show, having a native one is not enough: the host must also
    // allow both together. Otherwise having one decides.
    const bool show =
        host->can_pop_ad_show() ? host->HaveNativeAd() && host->IsNativeWithPop() : host->HaveNativeAd();
    for (EMsgButton button : {kBtnYes, kBtnNo, kBtnOk}) {
        if (engine::Node *node = buttons_[button].node())
            node->setPositionY(buttons_[button].initial_pos().y);
    }
    board_.GoInitialPos();
    if (!show) {
        host->HideNativeAd();
        return;
    }
    const double panel_height = panel_ad_ ? panel_ad_->getContentSize().height : 0.0;
    // Below the panel's height, lifted by the button's own height.
    auto lowered = [panel_height](const GameObject &button) {
        // A taller button ends up lower. With a recorded y of 400, a panel height of 316 and a
        // button height of 60, the result is 400 - 316 - 192 + 35 = -73. It reads the button's
        // node, so callers check that the node exists first.
        return (static_cast<double>(button.initial_pos().y) - panel_height) -
               3.2 * static_cast<double>(button.node()->getContentSize().height) + 35.0;
    };
    for (EMsgButton button : {kBtnYes, kBtnNo}) {
        if (engine::Node *node = buttons_[button].node())
            node->setPositionY(static_cast<float>(lowered(buttons_[button])));
    }
    engine::Node *ok = buttons_[kBtnOk].node();
    // OK takes the height worked out for No, so it lands on the same row as the yes/no pair. Both
    // nodes are tested because the formula reads No's size.
    if (ok && buttons_[kBtnNo].node()) ok->setPositionY(static_cast<float>(lowered(buttons_[kBtnNo])));
    if (panel_ad_) {
        // The host needs world coordinates, so the panel's lower-left corner is converted and then
        // moved down by the height of OK. A corner at y 120 with an OK 60 high gives a rect
        // starting at y 60.
        const engine::Vec2 world = panel_ad_->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const float ok_height = ok ? ok->getContentSize().height : 0.0f;
        const engine::Size &size = panel_ad_->getContentSize();
        engine::Rect rect(world.x, world.y - ok_height, size.width, size.height);
        host->ShowNativeAd(rect);
    }
    host->HideBannerAD();
    // Has to come after GoInitialPos above, which would put the board back to its default place.
    RefreshLayoutForAd();
}

void MsgBoxView::RefreshLayoutForAd() {
    engine::Node *board = board_.node();
    if (!board || !panel_ad_) return;
    // The half heights place centre-anchored nodes edge to edge, plus the gap. An advertisement
    // panel at y 200 and 316 high with a board 500 high gives 200 + 158 + 250 + 40 = 648.
    board->setPositionY(panel_ad_->getPositionY() + panel_ad_->getContentSize().height / 2.0f +
                        board->getContentSize().height / 2.0f + kBoardAboveAd);
}

// Brings the board back if an earlier box had moved it above an advertisement.
void MsgBoxView::RefreshLayoutForNative() {
    board_.GoInitialPos();
}

void MsgBoxView::SetText(const std::string &text) {
    engine::Log::debug(kGameLogTag, "MsgBoxView text: %s", text.c_str());
    if (engine::ui::Text *label = text_content_.text_node()) label->setString(text);
}

// Text that the layout keeps hidden stays hidden. Visible text is switched off at once, so it does
// not show ahead of its fade; is_show_text_msg therefore reads false for the first 0.2 s of a box.
void MsgBoxView::FadeInText() {
    engine::Node *text = text_content_.node();
    if (!Shown(text)) return;
    text->setVisible(false);
    DelayCall(kTextFadeInDelay, [text]() { Actions()->FadeInNode(text, true, kTextFadeIn, nullptr, true); });
}

// Shared body of the boxes with a single confirming choice. Layout changes come after
// ShowDefalutUI, which would undo them, and before the pop-in loop, which animates only the
// buttons visible by then.
void MsgBoxView::ShowOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                        bool pulse_video, bool hide_unlock_board, bool comming, bool reset_ok_y) {
    // Raised before anything else, so guards and closing steps of an earlier box see that they are
    // out of date.
    ++show_count_;
    confirm_callback_ = callback;
    // Clears what an earlier yes/no box stored. Pressing Close in this kind of box then closes it
    // without running a callback.
    cancel_callback_ = Callback();
    ShowDefalutUI(native_ad, pop_ad);
    buttons_[kBtnYes].SetVisible(false);
    buttons_[kBtnNo].SetVisible(false);
    SetText(text);
    // HandleNativeAd may have lowered OK to make room for an advertisement; this puts it back at
    // its recorded height, even when an advertisement is showing.
    if (reset_ok_y) {
        if (engine::Node *ok = buttons_[kBtnOk].node()) ok->setPositionY(buttons_[kBtnOk].initial_pos().y);
    }
    if (comming) {
        bg_.SetVisible(false);
        bg_comming_.SetVisible(true);
    }
    Actions()->NodeCuteAppear(board_.node(), nullptr, 0.0f, true, false);
    FadeInText();
    for (EMsgButton button : {kBtnOk, kBtnClose, kBtnUnlockRate, kBtnUnlockVideo, kBtnUnlockMiniGame,
                              kBtnUnlockCoin, kBtnOkComming}) {
        if (IsShown(button))
            Actions()->NodeCuteAppear(buttons_[button].node(), nullptr, kButtonPopInDelay, true, false);
    }
    UnlockAfterGuard();
    default_layout_ = true;
    if (!comming) {
        if (hide_unlock_board) bg_unlock_.SetVisible(false);
        if (pulse_video) {
            // Cuts the pop-in short: the button grows from nothing into the pulse.
            Actions()->PulseNode(buttons_[kBtnUnlockVideo].node(), 1.3f, 1.1f, 2.0f, true, true, nullptr);
        }
    }
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundShow);
}

void MsgBoxView::ShowMsgWithOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                               bool pulse_video, bool hide_unlock_board) {
    ShowOk(text, callback, native_ad, pop_ad, pulse_video, hide_unlock_board, false, false);
}

void MsgBoxView::ShowMsgWithOk_comming(const std::string &text, const Callback &callback, bool native_ad,
                                       bool pop_ad) {
    ShowOk(text, callback, native_ad, pop_ad, false, false, true, false);
}

// Opens the box 0.05 s later through an action on the panel. The text and callback are captured by
// value, since the caller's references may be gone by then. The counter rises only when the delay
// ends. Without a panel the call does nothing and the callback never runs.
void MsgBoxView::ShowMsgWithOk22(const std::string &text, const Callback &callback, bool native_ad,
                                 bool pop_ad, bool pulse_video, bool hide_unlock_board) {
    if (!panel_bg_) return;
    panel_bg_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kOk22Delay),
         engine::CallFunc::create(
             [this, text, callback, native_ad, pop_ad, pulse_video, hide_unlock_board]() {
                 ShowOk(text, callback, native_ad, pop_ad, pulse_video, hide_unlock_board, false, true);
             })}));
}

// Yes runs the confirm callback and No the cancel one. OK is hidden after ShowDefalutUI, which
// shows all three in a plain box.
void MsgBoxView::ShowMsgWithYN(const std::string &text, const Callback &yes, const Callback &no,
                               bool native_ad, bool pop_ad) {
    ++show_count_;
    confirm_callback_ = yes;
    cancel_callback_ = no;
    ShowDefalutUI(native_ad, pop_ad);
    buttons_[kBtnOk].SetVisible(false);
    SetText(text);
    Actions()->NodeCuteAppear(board_.node(), nullptr, 0.0f, true, false);
    FadeInText();
    for (EMsgButton button : {kBtnYes, kBtnNo}) {
        if (IsShown(button))
            Actions()->NodeCuteAppear(buttons_[button].node(), nullptr, kButtonPopInDelay, true, false);
    }
    UnlockAfterGuard();
    // A yes/no box places the advertisement whatever its flag says.
    HandleNativeAd();
    default_layout_ = true;
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundShow);
}

// Must be followed by a Show call, which uses the layout up and resets the flag. It changes
// visibility only; text, icon and prices are filled in by the callers.
void MsgBoxView::ApplyBoxLayout(const BoxLayout &layout) {
    default_layout_ = false;
    SetShown(image_fg_, false);
    SetShown(image_fg_unlock_, layout.fg_unlock);
    SetShown(image_fg_coming_soon_, layout.fg_coming_soon);
    buttons_[kBtnYes].SetVisible(layout.yes_no);
    buttons_[kBtnNo].SetVisible(layout.yes_no);
    buttons_[kBtnOk].SetVisible(layout.ok);
    // With kLeave the button keeps whatever state it had; the other values show or hide it.
    if (layout.ok_comming != kLeave) buttons_[kBtnOkComming].SetVisible(layout.ok_comming == kShow);
    buttons_[kBtnClose].SetVisible(layout.close);
    // At most one offer is visible. A layout without an offer passes kBtnCount, which equals none
    // of the four, so all of them are hidden.
    for (EMsgButton offer : {kBtnUnlockRate, kBtnUnlockVideo, kBtnUnlockMiniGame, kBtnUnlockCoin})
        buttons_[offer].SetVisible(offer == layout.offer);
    text_content_.SetVisible(layout.text);
    icon_.SetVisible(layout.icon);
    SetShown(node_rate_, layout.node_rate);
    coin_get_.SetVisible(layout.coin_get);
    coming_soon_.SetVisible(layout.coming_soon);
    SetShown(image_jisaw_, layout.jigsaw);
    SetShown(image_bisai_, layout.jigsaw);
    bg_unlock_.SetVisible(layout.bg_unlock);
}

// The rate button takes the place of OK and confirms. Close is the other way out, and it runs no
// callback.
void MsgBoxView::ShowRateMsg(const Callback &callback) {
    ApplyBoxLayout({true, false, false, false, kLeave, true, kBtnUnlockRate, true, false, true, false, false,
                    false, false});
    ShowMsgWithOk(Text(kTextRate), callback, false, false, false, false);
}

// The gift flag changes only the text. The video button pulses in both cases.
void MsgBoxView::ShowVideoMsg(const Callback &callback, bool gift) {
    ApplyBoxLayout({true, false, false, false, kLeave, true, kBtnUnlockVideo, true, false, false, false,
                    false, false, false});
    ShowMsgWithOk(Text(gift ? kTextGift : kTextVideo), callback, false, false, true, false);
}

void MsgBoxView::ShowMiniGameMsg(const Callback &callback) {
    ApplyBoxLayout({true, false, false, false, kLeave, true, kBtnUnlockMiniGame, true, false, false, false,
                    false, false, false});
    ShowMsgWithOk(Text(kTextMiniGame), callback, false, false, false, false);
    bg_unlock_.SetVisible(false);
}

// Offers a shop item for coins. A missing shop row, resource or economy entry is reported and its
// step skipped, so the box still opens with the icon or price it already had.
void MsgBoxView::ShowCostCoinMsg(const int &shop_item, const Callback &callback) {
    ApplyBoxLayout({false, false, false, false, kLeave, true, kBtnUnlockCoin, false, true, false, false,
                    false, false, true});
    const StaticShopItem *row = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(shop_item);
    if (!row) GAME_CHECK_FAILED();
    const StaticRes *res = row ? StaticResTbl::SharedStaticResTbl()->static_res(row->icon_tex_id()) : nullptr;
    if (row && !res) GAME_CHECK_FAILED();
    if (engine::ui::ImageView *icon = icon_.image_node()) {
        // Done before loading, because the scale set for the previous item would otherwise remain
        // when this texture fails.
        icon_.GoInitialScale();
        if (res) {
            icon->ignoreContentAdaptWithSize(true);
            const bool loaded = icon->loadTexture(
                res->res(), static_cast<engine::ui::TextureResType>(res->texture_res_type()));
            const engine::Size size = icon->getVirtualRendererSize();
            // The size test also keeps the division below from dividing by zero.
            if (loaded && size.width > 0.0f && size.height > 0.0f) {
                // The smaller ratio keeps the proportions and fits both sides. A 204 x 88 texture
                // gives min(0.5, 1) = 0.5 and is drawn at 102 x 44; a 51 x 44 one gives 2 and is
                // enlarged to fill the box.
                icon->setScale(std::min(kIconWidth / size.width, kIconHeight / size.height));
            } else {
                // A texture that did not load keeps the icon's own scale.
                GAME_CHECK_FAILED();
            }
        }
    }
    EconomyInfo *entry = row ? UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
                                   static_cast<EGameEconomyId>(row->economy_id()))
                             : nullptr;
    if (row && !entry) GAME_CHECK_FAILED();
    if (entry && coin_price_) coin_price_->setString(Utils::toStringForFromCoin(entry->Consume(kWealthCoin)));
    ShowMsgWithOk(Text(kTextUnlockForCoins), callback, false, false, false, false);
    // Only works after the Show call, since ShowDefalutUI turns bg_ on. This box uses bg_unlock_
    // as its background.
    bg_.SetVisible(false);
}

// The amount is shown by its own label, so the text is empty and hidden. OK is the only button
// this layout turns on.
void MsgBoxView::ShowGetCoinMsg(int amount, const Callback &callback) {
    ApplyBoxLayout({false, false, false, true, kLeave, false, kBtnCount, false, false, false, true, false,
                    false, false});
    if (engine::ui::TextBMFont *label = coin_get_label_.bmf_node())
        label->setString(Utils::toStringForFromCoin(amount));
    ShowMsgWithOk("", callback, true, true, false, false);
}

// Uses the second background and its own OK button; ShowOk swaps the two backgrounds because
// ShowMsgWithOk_comming passes the flag for it.
void MsgBoxView::ShowComingSoonMsg(const Callback &callback) {
    ApplyBoxLayout(
        {false, true, false, false, kShow, false, kBtnCount, false, false, false, false, true, false, false});
    ShowMsgWithOk_comming("", callback, true, true);
}

void MsgBoxView::ShowJigsawMsg(const Callback &yes, const Callback &no) {
    ApplyBoxLayout({false, false, true, false, kLeave, false, kBtnCount, false, false, false, false, false,
                    true, false});
    ShowMsgWithYN("", yes, no, true, true);
    // Again after the Show call, for the same reason as in ShowCostCoinMsg.
    bg_.SetVisible(false);
}

// Starts the closing animations and returns; the callback follows when the board is gone. The
// advertisement is hidden at once, as the host draws it and it does not move with the board.
// Buttons are locked before the animations begin.
void MsgBoxView::HideMsg() {
    Host()->HideNativeAd();
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundHide);
    LockBtns();
    for (int i = 0; i < kBtnCount; ++i) {
        if (IsShown(static_cast<EMsgButton>(i)))
            Actions()->NodeCuteDisAppear(buttons_[i].node(), nullptr, 0.0f, true, false);
    }
    if (engine::Node *text = text_content_.node()) {
        if (text->isVisible())
            Actions()->FadeOutNode(text, kTextFadeOut,
                                   engine::CallFunc::create([text]() { text->setVisible(false); }), true);
    }
    // Copied before the callback can run, so a box opened by that callback makes the two numbers
    // differ.
    const int show = show_count_;
    if (!board_.node()) {
        // Without a board there is nothing to wait for.
        HideMsgComplete();
        if (show == show_count_) UnlockockBtns();
        return;
    }
    Actions()->NodeCuteDisAppear(
        board_.node(),
        [this, show]() {
            HideMsgComplete();
            // A callback that opened the next box leaves that box its own 0.8 s guard.
            if (show == show_count_) UnlockockBtns();
        },
        kBoardPopOutDelay, true, false);
}

void MsgBoxView::HideMsgComplete() {
    engine::Log::debug(kGameLogTag, "MsgBoxView::HideMsgComplete %s", cancel_chosen_ ? "cancel" : "confirm");
    // Hidden before the callback, so that a box opened inside it can turn the panel on again and
    // keep it on.
    SetShown(panel_bg_, false);
    // Moved out before it runs: a callback that shows the next box assigns new callbacks meanwhile.
    Callback callback;
    // The swap leaves the stored callback empty, so it runs at most once for each Show. An empty
    // one, such as the cancel callback of an OK box, is skipped below.
    callback.swap(cancel_chosen_ ? cancel_callback_ : confirm_callback_);
    const int show = show_count_;
    if (callback) callback();
    // The next box keeps its advertisement.
    if (show == show_count_) Host()->HideNativeAd();
}
