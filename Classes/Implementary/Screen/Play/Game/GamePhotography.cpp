/*
 * Shows a panel of room backdrops, sells the locked ones and puts the chosen one on the background
 * view with its own music. InitView finds the widgets and Open attaches the taps, while the panel
 * stays hidden until EnterPhotography refreshes the badges and animates it in. A tap goes through
 * ChooseBackdrop to the economy manager, whose callback reaches BackdropChosen, and that closes
 * the panel after a short wait. One index from 0 links a backdrop's two pictures, shop row,
 * background row and music. Of the two pictures, the visible one tells whether the backdrop is
 * unlocked.
 */
#include "Implementary/Screen/Play/Game/GamePhotography.h"

#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/EWealthType.h"
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/LoadResTbl.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/PlatformInterface.h"
#include "Shared/Tools/Utils.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"

namespace {

const EAudioId kSoundClick = 1;
const EAudioId kSoundPanelIn = 2;
const EAudioId kSoundPanelOut = 3;

// These three must match the values that the shop row's unlock_type returns.
const int kUnlockByCoins = 1;
const int kUnlockByMiniGame = 2;
const int kUnlockByVideo = 3;
// The skin picker uses other picture ids for the same three kinds, 705 to 707, so the two sets
// cannot be swapped.
const int kBadgeCoins = 702;
const int kBadgeVideo = 703;
const int kBadgeMiniGame = 704;

const float kImagesDelay = 0.2f;
// Shorter than the delay of the pictures, so the close button starts to appear 0.05 seconds before
// them.
const float kCloseDelay = 0.15f;
// Leaves the new backdrop in view for half a second before the panel closes.
const float kChosenCloseDelay = 0.5f;

const char *const kUnit = "Classes/Implementary/Screen/Play/Game/GamePhotography";

using view_shortcuts::Actions;

// Brings back the button that opens this panel. The caller passes its own function and line, so a
// missing menu is logged for the place that asked.
void EnterPhotographyButton(const char *function, int line) {
    FrameMenuView *menu =
        ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
    if (!menu) {
        WriteFailedCheck(kUnit, function, line);
        return;
    }
    menu->EnterPhotographyBtn();
}

// The shop row of a backdrop and its economy entry; null (logged) when either is missing.
EconomyInfo *BackdropEntry(int index, const StaticShopItem **shop) {
    *shop = StaticShopTbl::SharedStaticShopTbl()->static_shop_item(GamePhotography::kFirstShopItem + index);
    EconomyInfo *entry = *shop ? UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(
                                     static_cast<EGameEconomyId>((*shop)->economy_id()))
                               : nullptr;
    // A missing shop row also leaves entry null, so one check logs both cases. A caller that finds
    // an entry can rely on the shop row being set too.
    if (!entry) GAME_CHECK_FAILED();
    return entry;
}

}  // namespace

GamePhotography::GamePhotography(EViewId id) : GameView(id) {}

GamePhotography::~GamePhotography() = default;

void GamePhotography::InitView(engine::Node *root) {
    GameView::InitView(root);
    bg_panel_ = SeekChild<engine::ui::Layout>(root, "Panel_bg", kUnit, __LINE__);
    // The board has to be set up before its node is read, because the close button and the
    // pictures are searched below that node.
    board_.InitObj(SeekChild<engine::ui::ImageView>(bg_panel_, "Image_bg", kUnit, __LINE__), false);
    engine::Node *board = board_.node();
    close_button_ = SeekChild<engine::ui::ImageView>(board, "Image_close", kUnit, __LINE__);
    for (int i = 0; i < kBackdropCount; ++i) {
        // Widget names count from 1 and the arrays from 0, so index 0 is Image_screen1_unlock and
        // Image_screen1_lock.
        const std::string number = std::to_string(i + 1);
        unlocked_images_[i] =
            SeekChild<engine::ui::ImageView>(board, "Image_screen" + number + "_unlock", kUnit, __LINE__);
        locked_images_[i] =
            SeekChild<engine::ui::ImageView>(board, "Image_screen" + number + "_lock", kUnit, __LINE__);
    }
}

void GamePhotography::RefreshData() {
    GameView::RefreshData();
    // A data refresh leaves the panel closed, and EnterPhotography is what shows it.
    HidePhotography();
}

float GamePhotography::ActionEnter() {
    return GameView::ActionEnter();
}

float GamePhotography::ActionExit() {
    return GameView::ActionExit();
}

void GamePhotography::Open() {
    GameView::Open();
    AddTouchListener(
        close_button_,
        [this]() {
            ExitPhotography();
            EnterPhotographyButton(__func__, __LINE__);
        },
        true, kSoundClick);
    for (int i = 0; i < kBackdropCount; ++i) {
        // Both pictures of a backdrop get the same handler, so a tap leads to ChooseBackdrop
        // whichever of them is showing.
        for (engine::ui::ImageView *image : {unlocked_images_[i], locked_images_[i]}) {
            if (!image) continue;
            // The tag carries the index to the handler, which is how one lambda serves the whole
            // set.
            image->setTag(i);
            AddTouchListenerWithTag(
                image, [this](int tag) { ChooseBackdrop(tag); }, true, kSoundClick);
        }
    }
}

void GamePhotography::Close() {
    GameView::Close();
}

void GamePhotography::Dispose() {
    GameView::Dispose();
}

void GamePhotography::Reset() {
    GameView::Reset();
}

void GamePhotography::ShowPhotography() {
    ShowNode(bg_panel_, true);
    board_.SetVisible(true);
}

void GamePhotography::HidePhotography() {
    ShowNode(bg_panel_, false);
    board_.SetVisible(false);
}

// Shows one picture of the pair according to the economy entry and, for a locked backdrop, picks
// the badge and price. EnterPhotography later reads the visibility set here.
void GamePhotography::RefreshBadge(int index) {
    const StaticShopItem *shop = nullptr;
    EconomyInfo *entry = BackdropEntry(index, &shop);
    engine::ui::ImageView *locked = locked_images_[index];
    engine::ui::ImageView *unlocked = unlocked_images_[index];
    // Without an entry or a locked picture, both pictures stay as they were.
    if (!entry || !locked) return;
    auto *badge = SeekChild<engine::ui::ImageView>(locked, "Image_lock", kUnit, __LINE__);
    auto *coin = SeekChild<engine::Node>(locked, "Image_coin", kUnit, __LINE__);
    auto *cost = SeekChild<engine::ui::TextBMFont>(locked, "BitmapFontLabel_cost", kUnit, __LINE__);
    if (entry->unlocked()) {
        ShowNode(badge, false);
        ShowNode(unlocked, true);
        ShowNode(locked, false);
        return;
    }
    // Coin and price are hidden first and shown again for the coin kind alone, so a price from an
    // earlier refresh cannot remain beside another badge.
    ShowNode(coin, false);
    ShowNode(cost, false);
    ShowNode(badge, true);
    int badge_res = 0;
    switch (shop->unlock_type()) {
        case kUnlockByCoins:
            badge_res = kBadgeCoins;
            ShowNode(coin, true);
            ShowNode(cost, true);
            if (cost) cost->setString(Utils::toStringForFromCoin(entry->Consume(kWealthCoin)));
            break;
        case kUnlockByMiniGame:
            badge_res = kBadgeMiniGame;
            break;
        case kUnlockByVideo: {
            // The host's last answer; asking again would cost a call per badge.
            const bool video = PlatformInterface::SharedPlatformInterface()->can_play_video();
            // When no video can be played the mini game badge takes its place, and the entry is
            // given the same answer so that it agrees with the picture.
            badge_res = video ? kBadgeVideo : kBadgeMiniGame;
            entry->set_video(video);
            break;
        }
        default:
            GAME_CHECK_FAILED();
            break;
    }
    const StaticRes *row = badge_res ? StaticResTbl::SharedStaticResTbl()->static_res(badge_res) : nullptr;
    // An unknown unlock kind has been logged already and leaves 0 here, so this check reports a
    // missing picture row and nothing twice.
    if (badge_res && !row) GAME_CHECK_FAILED();
    if (row && badge) {
        badge->loadTexture(row->res(), static_cast<engine::ui::TextureResType>(row->texture_res_type()));
        badge->ignoreContentAdaptWithSize(true);
    }
    ShowNode(locked, true);
    ShowNode(unlocked, false);
}

void GamePhotography::RefreshPhotography() {
    for (int i = 0; i < kBackdropCount; ++i) RefreshBadge(i);
}

void GamePhotography::EnterPhotography() {
    // This must come first, as the loop below picks the picture of each pair by the visibility it
    // sets.
    RefreshPhotography();
    PlatformInterface::SharedPlatformInterface()->ShowPopADBegin(false);
    ShowPhotography();
    // ShowPhotography has just turned the board on, so it is hidden again to let the appear
    // animation bring it in.
    board_.SetVisible(false);
    Actions()->NodeCuteAppear(board_.node(), {}, 0.0f, true, false);
    for (int i = 0; i < kBackdropCount; ++i) {
        // The choice is made before the picture is hidden two lines on, since afterwards both of
        // the pair would look unused.
        engine::ui::ImageView *image =
            unlocked_images_[i] && unlocked_images_[i]->isVisible() ? unlocked_images_[i] : locked_images_[i];
        if (!image) continue;
        image->setVisible(false);
        // Touches stay off until the picture's own animation has ended, so a half grown picture
        // cannot be tapped.
        image->setEnabled(false);
        image->setScale(1.0f);
        Actions()->NodeCuteAppear(
            image, [image]() { image->setEnabled(true); }, kImagesDelay, true, false);
    }
    if (close_button_) {
        engine::ui::ImageView *close = close_button_;
        close->setVisible(false);
        close->setEnabled(false);
        close->setScale(1.0f);
        Actions()->NodeCuteAppear(
            close,
            [close]() {
                close->setEnabled(true);
                // Closes the bracket opened by ShowPopADBegin above, once the close button is in
                // place and can be used.
                PlatformInterface::SharedPlatformInterface()->ShowPopADEnd(false);
            },
            kCloseDelay, true, false);
    }
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundPanelIn);
}

void GamePhotography::ExitPhotography() {
    // Touches go off before the animations start, so a second tap cannot begin another exit or a
    // purchase while the panel is leaving.
    EnableNode(close_button_, false);
    Actions()->NodeCuteDisAppear(close_button_, {}, 0.0f, true, false);
    for (int i = 0; i < kBackdropCount; ++i) {
        EnableNode(unlocked_images_[i], false);
        EnableNode(locked_images_[i], false);
    }
    // The panel is hidden in the board's callback and not here, or the animation would not be
    // seen.
    Actions()->NodeCuteDisAppear(
        board_.node(), [this]() { HidePhotography(); }, 0.0f, true, false);
    GameAudioManager::SharedGameAudioManager()->PlayEffect(kSoundPanelOut);
}

void GamePhotography::ChooseBackdrop(int index) {
    if (index < 0 || index >= kBackdropCount) {
        GAME_CHECK_FAILED();
        return;
    }
    engine::ui::ImageView *locked = locked_images_[index];
    // World position of the picture, handed to the economy manager as the origin. Without a
    // picture it is the zero point.
    const engine::Vec2 from =
        locked ? locked->convertToWorldSpaceAR(engine::Vec2(0.0f, 0.0f)) : engine::Vec2();
    // BackdropChosen is passed as the callback for a completed purchase, so the backdrop changes
    // there and not in this method.
    const bool done = RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
        kFirstShopItem + index, Guarded([this, index]() { BackdropChosen(index); }), {}, from);
    if (!done) {
        ShowNode(unlocked_images_[index], false);
        ShowNode(locked, true);
    }
    // Sets the pictures and badges again from the economy entries, for the whole set and not just
    // the tapped one.
    RefreshPhotography();
}

// Applies a paid backdrop. With index 2 it loads row kFirstBackground + 2, plays kFirstMusic + 2
// and shows the third unlocked picture. If the view or the row is missing that is logged, and the
// music and the closing still go ahead.
void GamePhotography::BackdropChosen(int index) {
    BackgroundView *background =
        ViewManager::SharedLayoutManager()->logic_cast<BackgroundView>(kViewBackground);
    const LoadRes *row = LoadResTbl::SharedLoadResTbl()->load_res(kFirstBackground + index);
    if (!background || !row) {
        GAME_CHECK_FAILED();
    } else {
        background->RefreshScreenBg(row->file(), true);
    }
    GameAudioManager::SharedGameAudioManager()->PlayMusic(kFirstMusic + index);
    ShowNode(unlocked_images_[index], true);
    ShowNode(locked_images_[index], false);
    // The panel closes by itself after the wait, so the close button is disabled to keep a tap
    // from starting the same exit earlier.
    EnableNode(close_button_, false);
    DelayCall(kChosenCloseDelay, [this]() {
        ExitPhotography();
        EnterPhotographyButton(__func__, __LINE__);
    });
}
