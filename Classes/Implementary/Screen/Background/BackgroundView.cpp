/*
 * Chooses, loads and places the background image. InitView must come first, since it finds the
 * widget the rest works on. RefreshData picks a path from the running screen and passes it to
 * RefreshScreenBg, which stores it; RefreshScreenBgComplete then loads it, at once or in the
 * middle of a fade, and places the image by screen and game state.
 */
#include "Implementary/Screen/Background/BackgroundView.h"

#include "Implementary/Data/Static/StaticView.h"
#include "Implementary/Data/Static/StaticViewTbl.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"

namespace {

std::string ViewBgPath(EViewId id) {
    StaticView *row = StaticViewTbl::SharedStaticViewTbl()->static_view(id);
    return row ? row->GetViewBgResPath() : std::string();
}

}  // namespace

void BackgroundView::InitView(engine::Node *root) {
    root_ = root;
    bg_img_ = dynamic_cast<engine::ui::ImageView *>(engine::ui::Helper::seekWidgetByName(root, "Image_bg"));
    if (!bg_img_) {
        GAME_CHECK_FAILED();
        return;
    }
    // Scaled before any placing, because the left and right positions are worked out from the
    // image's scale.
    FitResolution::SharedFitResolution()->FitNodeResolutionScale(bg_img_);
}

void BackgroundView::RefreshData() {
    const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
    std::string path;
    if (screen == kScreenHomePage) {
        path = ViewBgPath(kViewHomePage);
    } else if (screen == kScreenGameSelect) {
        path = ViewBgPath(kViewGameSelect);
    }
    // Any other screen, the play screen included, arrives here with an empty path.
    RefreshScreenBg(path, false);
}

void BackgroundView::RefreshScreenBg(const std::string &path, bool fade) {
    // Kept in the member because the fade reads it only when the fade-out ends: a second call
    // before then changes what the first one shows.
    bg_path_ = path;
    if (!fade || !root_) {
        RefreshScreenBgComplete();
        return;
    }
    root_->runAction(engine::Sequence::create({engine::FadeOut::create(kFadeTime),
                                               engine::CallFunc::create([this]() { RefreshScreenBgComplete(); }),
                                               engine::FadeIn::create(kFadeTime)}));
}

void BackgroundView::RefreshScreenBgComplete() {
    if (!bg_img_) return;
    bg_img_->loadTexture(bg_path_);
    if (bg_path_.empty()) return;
    // The running screen is read now, not when the refresh was asked for, so after a fade the
    // placing follows the screen then running.
    switch (ScreenManager::SharedSceneManager()->running_screen_id()) {
        case kScreenHomePage:
            OnCentre();
            break;
        case kScreenGameSelect:
            OnRight();
            break;
        case kScreenGamePlay: {
            const int state = RuntimeInfo::SharedRuntimeInfo()->game_state();
            // A state outside 3 to 6 leaves the image where it was.
            if (state == 3 || state == 4) {
                OnRight();
            } else if (state == 5) {
                OnCentre();
            } else if (state == 6) {
                OnLeft();
            }
            break;
        }
        default:
            break;
    }
}

engine::Vec2 BackgroundView::LeftPosition() const {
    // Puts a centre-anchored image's right edge on the design's right edge. With a design width of
    // 1280 and a scaled image width of 2000, half is 1000 and x is 280, so the image spans -720 to
    // 1280. The caller makes sure the image exists.
    const float half = bg_img_->getContentSize().width * bg_img_->getScaleX() / 2.0f;
    return engine::Vec2(design_size().width - half, design_size().height / 2.0f);
}

engine::Vec2 BackgroundView::RightPosition() const {
    // The mirror case: x is 1000 for that image, which spans 0 to 2000.
    const float half = bg_img_->getContentSize().width * bg_img_->getScaleX() / 2.0f;
    return engine::Vec2(half, design_size().height / 2.0f);
}

engine::Vec2 BackgroundView::CentrePosition() const {
    return engine::Vec2(design_size().width / 2.0f, design_size().height / 2.0f);
}

void BackgroundView::OnLeft() {
    if (!bg_img_) return;
    // A move still running would pull the image away from the position set next.
    bg_img_->stopAllActions();
    bg_img_->setPosition(LeftPosition());
}

void BackgroundView::OnRight() {
    if (!bg_img_) return;
    bg_img_->stopAllActions();
    bg_img_->setPosition(RightPosition());
}

void BackgroundView::OnCentre() {
    if (!bg_img_) return;
    bg_img_->stopAllActions();
    bg_img_->setPosition(CentrePosition());
}

void BackgroundView::MoveTo(const engine::Vec2 &position) {
    bg_img_->stopAllActions();
    bg_img_->runAction(engine::MoveTo::create(kMoveTime, position));
}

void BackgroundView::MoveOnLeft() {
    if (bg_img_) MoveTo(LeftPosition());
}

void BackgroundView::MoveOnRight() {
    if (bg_img_) MoveTo(RightPosition());
}

void BackgroundView::MoveOnCentre() {
    if (bg_img_) MoveTo(CentrePosition());
}
