/*
 * Drives the passage between two screens. SetLoadScreen must come before the delayed call that
 * Open makes, because the two screen ids it leaves decide which records LoadScreen gathers into
 * one list. LoadingEachFrame then works through that list, one record per call, and at its end
 * asks the screen manager for the target screen. InitView finds and wraps the nodes these steps
 * use. ShowNativeAdLoading borrows the same root and advertisement rectangle for a timed pause
 * that loads nothing.
 */
#include "Implementary/Screen/Loading/LoadingView.h"

#include "GameAudioManager.h"
#include "Implementary/Data/Static/LoadRes.h"
#include "Implementary/Data/Static/StaticView.h"
#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int kAniLoadingEnglish = 1;
constexpr int kAniLoadingChinese = 18;
constexpr float kAdLowering = 220.0f;
constexpr float kNativeAdShowTime = 5.0f;
const char *const kLoadingBarSkeleton = "ani/spine/loading/loaidng_zi.json";
const char *const kLoadingBarAtlas = "ani/spine/loading/loaidng_zi.atlas";

bool Chinese() {
    return GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
}

using view_shortcuts::Host;

}  // namespace

void LoadingView::InitView(engine::Node *root) {
    root_ = root;
    bg_img_ = dynamic_cast<engine::ui::ImageView *>(engine::ui::Helper::seekWidgetByName(root, "Image_bg"));
    if (!bg_img_) {
        GAME_CHECK_FAILED();
    } else {
        FitResolution::SharedFitResolution()->FitNodeScaleForEdit(bg_img_);
    }
    engine::Node *loading = engine::ui::Helper::seekNodeByName(root, "Node_loading");
    if (!loading) GAME_CHECK_FAILED();
    loading_obj_.InitObj(loading, true);
    // Comes after InitObj because the role is hung on loading_obj_'s node. The null test keeps a
    // repeated InitView from making a second role.
    if (!loading_role_) CreateLoadingRole();

    engine::Node *bar = engine::ui::Helper::seekNodeByName(root, "Node_loading_bar");
    if (!bar) {
        GAME_CHECK_FAILED();
    } else {
        engine::SkeletonAnimation *words =
            engine::SkeletonAnimation::createWithFile(kLoadingBarSkeleton, kLoadingBarAtlas);
        // A missing file is logged by the runtime.
        if (words) {
            bar->addChild(words);
            // The language is read when the view is built, so a later change of the record does
            // not alter words already running.
            words->setAnimation(0, Chinese() ? "loading_cn" : "loading_en", true);
        }
    }
    loading_bar_obj_.InitObj(bar, true);

    panel_ad_ = dynamic_cast<engine::ui::Layout *>(engine::ui::Helper::seekWidgetByName(root, "Panel_ad"));
    if (!panel_ad_) {
        GAME_CHECK_FAILED();
        return;
    }
    panel_ad_->setVisible(false);
}

void LoadingView::CreateLoadingRole() {
    engine::Node *holder = loading_obj_.node();
    // Without a holder the role stays null, and LoadingEachFrame tries once more on the first run.
    if (!holder) return;
    const int ani_id = Chinese() ? kAniLoadingChinese : kAniLoadingEnglish;
    SpineTools *spine = SpineTools::SharedSpineTools();
    loading_role_ = spine->AddAnimation(ani_id, holder, engine::Vec2::ZERO, true);
    if (!loading_role_) {
        GAME_CHECK_FAILED();
        return;
    }
    spine->PlayAnimation(loading_role_, ani_id, SpineTrackCallback(), SpineTrackCallback(),
                         SpineLoopCallback(), SpineEventCallback(), true);
}

void LoadingView::Open() {
    if (!root_) return;
    if (!RuntimeInfo::SharedRuntimeInfo()->is_loading()) {
        root_->setVisible(false);
        return;
    }
    root_->setVisible(true);
    GameAudioManager::SharedGameAudioManager()->StopAll();
    // LoadScreen returns after the first step of the list, so the loading flag is already false
    // while the remaining messages are handled in later frames.
    DelayCall(ScreenManager::SharedSceneManager()->fade_time(), [this]() {
        LoadScreen();
        RuntimeInfo::SharedRuntimeInfo()->set_is_loading(false);
    });
}

void LoadingView::Close() {
    if (root_) root_->setVisible(false);
}

// Starting from 0 and 0, a call with 3 leaves previous 0 and target 3; a following call with 5
// leaves previous 3 and target 5. A previous screen of 0 therefore marks the first run.
void LoadingView::SetLoadScreen(int target) {
    previous_screen_ = target_screen_;
    target_screen_ = target;
}

// Needs panel_ad_, which both callers test first. The result is in world coordinates, with the
// panel's local origin as its corner, and does not depend on the panel being visible.
engine::Rect LoadingView::AdRect() {
    panel_ad_->setContentSize(engine::Size(kAdWidth, kAdHeight));
    const engine::Vec2 origin = panel_ad_->convertToWorldSpace(engine::Vec2::ZERO);
    return engine::Rect(origin.x, origin.y, kAdWidth, kAdHeight);
}

void LoadingView::LoadScreen() {
    Host()->HideNativeAd();
    if (panel_ad_ && Host()->HaveNativeAd() && previous_screen_ != 0) {
        engine::Rect rect = AdRect();
        Host()->ShowNativeAd(rect);
        Host()->HideBannerAD();
    }
    RefreshLayoutForNative();
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    // The list still holds the last passage's messages, so it is emptied first. Unloading is
    // queued ahead of loading, so the old screen's resources are let go before the new ones are
    // taken in.
    messages_.clear();
    screens->GetScreenUnLoadRes(previous_screen_, messages_);
    screens->GetScreenLoadRes(target_screen_, messages_);
    index_ = 0;
    count_ = messages_.size();
    LoadingEachFrame();
}

void LoadingView::LoadingEachFrame() {
    // With target 1 and four messages, the first call sets previous to 1 and index to 1, the next
    // three handle messages 1 to 3, and the fifth switches the screen.
    if (previous_screen_ == 0) {
        // The first run passes over its first message: the home page's background loads when shown.
        Host()->ShowBannerAD();
        if (!loading_role_) CreateLoadingRole();
        previous_screen_ = target_screen_;
        ++index_;
        DelayCall(0.0f, [this]() { LoadingEachFrame(); });
        return;
    }
    // The test is >= because the first run raises the index even for an empty list, which leaves
    // index 1 against count 0.
    if (index_ >= count_) {
        Host()->HideNativeAd();
        RefreshLayoutForNative();
        ScreenManager::SharedSceneManager()->GoToScreen(target_screen_);
        return;
    }
    HandleMessage(messages_[index_]);
    ++index_;
    // Going back to the scheduler between messages lets a frame be drawn, so the loading animation
    // keeps moving; a plain loop would hold it still until the end.
    DelayCall(0.0f, [this]() { LoadingEachFrame(); });
}

void LoadingView::HandleMessage(const LoadingMsg &message) {
    const LoadRes *res = message.res;
    const std::string &file = res->file();
    switch (res->type()) {
        case LoadRes::kTypeImage:
            if (message.load) {
                engine::TextureCache::getInstance()->addImage(file);
            } else {
                engine::TextureCache::getInstance()->removeTextureForKey(file);
            }
            break;
        case LoadRes::kTypeSpriteFrames:
            if (message.load) {
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
            } else {
                engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(file);
            }
            break;
        case LoadRes::kTypeArmature: {
            // Loading and unloading use the same resolved path, so the removal names the entry
            // that was added. An unresolved file is still tried under its own name when loading
            // and passed over when unloading.
            const std::string full_path = engine::FileUtils::getInstance()->fullPathForFilename(file);
            if (message.load) {
                engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                    full_path.empty() ? file : full_path);
            } else if (!full_path.empty()) {
                engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(full_path);
            }
            break;
        }
        case LoadRes::kTypeLayout: {
            // A layout resource carries an edit id, which the table turns into the view id that
            // the view manager works with.
            StaticView *view = StaticViewTbl::SharedStaticViewTbl()->GetStaticViewFromeEditId(res->id());
            if (!view) {
                GAME_CHECK_FAILED();
                break;
            }
            const EViewId id = static_cast<EViewId>(view->id());
            if (message.load) {
                ViewManager::SharedLayoutManager()->AddLayout(id);
            } else {
                ViewManager::SharedLayoutManager()->RemoveLayout(id);
            }
            break;
        }
        default:
            break;
    }
}

void LoadingView::RefreshLayoutForNative() {
    loading_obj_.GoInitialPos();
}

void LoadingView::RefreshLayoutForAd() {
    engine::Node *node = loading_obj_.node();
    // Measured from the initial place and not from the current one, so repeated calls do not sink
    // it further: an initial y of 500 gives 280 each time.
    if (node) node->setPosition(loading_obj_.initial_pos() - engine::Vec2(0.0f, kAdLowering));
}

void LoadingView::ShowNativeAdLoading(const std::function<void()> &callback) {
    if (!panel_ad_ || !root_) return;
    engine::Rect rect = AdRect();
    Host()->HideNativeAd();
    if (Host()->HaveNativeAd()) {
        Host()->ShowNativeAd(rect);
        Host()->HideBannerAD();
        RefreshLayoutForAd();
    } else {
        RefreshLayoutForNative();
    }
    root_->setVisible(true);
    // The pause lasts the same five seconds when no advertisement was available. The view is
    // hidden before the callback runs, so the callback may show it again.
    DelayCall(kNativeAdShowTime, [this, callback]() {
        root_->setVisible(false);
        Host()->HideNativeAd();
        if (callback) callback();
    });
}

void LoadingView::GoToHomePageScreen() {
    ScreenManager::SharedSceneManager()->GoToHomePageScreen();
}
