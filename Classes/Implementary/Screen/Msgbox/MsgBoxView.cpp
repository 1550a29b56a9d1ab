#include "Implementary/Screen/Msgbox/MsgBoxView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void MsgBoxView::Show(EMsgKind kind, const std::string &text, const Callback &confirm,
                      const Callback &cancel) {
    // A second box replaces the first one's callbacks; those never run.
    kind_ = kind;
    text_ = text;
    confirm_callback_ = confirm;
    cancel_callback_ = cancel;
    cancel_chosen_ = false;
    ++show_count_;
}

void MsgBoxView::ShowMsgWithOk(const std::string &text, const Callback &callback, bool native_ad, bool pop_ad,
                               bool pulse_video, bool hide_unlock_board) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowMsgWithOk %s %d %d %d %d", text.c_str(), native_ad,
                       pop_ad, pulse_video, hide_unlock_board);
    Show(kMsgOk, text, callback, Callback());
    native_ad_ = native_ad;
    pop_ad_ = pop_ad;
}

void MsgBoxView::ShowMsgWithYN(const std::string &text, const Callback &yes, const Callback &no,
                               bool native_ad, bool pop_ad) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowMsgWithYN %s %d %d", text.c_str(), native_ad, pop_ad);
    Show(kMsgYesNo, text, yes, no);
    native_ad_ = native_ad;
    pop_ad_ = pop_ad;
}

void MsgBoxView::ShowVideoMsg(const Callback &callback, bool gift) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowVideoMsg %d", gift);
    Show(kMsgVideo, "", callback, Callback());
    native_ad_ = false;
    pop_ad_ = false;
}

void MsgBoxView::ShowMiniGameMsg(const Callback &callback) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowMiniGameMsg");
    Show(kMsgMiniGame, "", callback, Callback());
    native_ad_ = false;
    pop_ad_ = false;
}

void MsgBoxView::ShowCostCoinMsg(const int &shop_item, const Callback &callback) {
    engine::Log::debug(kGameLogTag, "MsgBoxView::ShowCostCoinMsg %d", shop_item);
    Show(kMsgCostCoin, "", callback, Callback());
    shop_item_ = shop_item;
    native_ad_ = false;
    pop_ad_ = false;
}

void MsgBoxView::PressButton(bool cancel) {
    if (!shown()) return;
    cancel_chosen_ = cancel;
    HideMsg();
}

void MsgBoxView::HideMsg() {
    engine::Log::debug(kGameLogTag, "MsgBoxView::HideMsg");
    HideMsgComplete();
}

void MsgBoxView::HideMsgComplete() {
    kind_ = kMsgNone;
    // Taken out first: the callback may show the next box.
    Callback callback;
    if (cancel_chosen_) {
        callback.swap(cancel_callback_);
    } else {
        callback.swap(confirm_callback_);
    }
    confirm_callback_ = nullptr;
    cancel_callback_ = nullptr;
    if (callback) callback();
}
