/*
 * Draws the running screen into an off-screen texture and shows it in a framed panel, from which
 * the player can save or mail it. ShowSnapshotWithAction plays the flash, then ShowSnapshot
 * restores the panel and RefreshSnapshot takes the picture. Both save and mail go through
 * SaveCapturePicture, which writes the file and a second later has FlushCapturePicture tell the
 * host; CapturePictureComplete then sends a waiting mail. picture_path_, picture_flushed_ and
 * email_pending_ describe the current picture only, and opening_ tells a late flush whether that
 * picture is still the current one.
 */
#include "Implementary/Screen/Play/SnapshotView.h"

#include <cstring>

#include "GameAudioManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/EGameScreenID.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewChild.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

const EAudioId kSoundShutter = 4;
const int kTextSaved = 5;
const float kFlash = 0.1f;
const float kButtonsPopIn = 0.1f;
// Counted from the start of the flash, which takes two times 0.1 s, so the end call comes about
// 0.3 s after the picture appears.
const float kPopAdEnd = 0.5f;
// Seconds between a successful saveToFile and the host hearing of the path; a mail asked for in
// that time waits as well.
const float kFlushDelay = 1.0f;
// The photo panel and the frame shrink over the same time, which lets the frame's callback end the
// close for both.
const float kShrink = 0.5f;
const float kShrinkScale = 0.2f;
const int kPictureZOrder = 1;

bool IsChinese() {
    return GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
}

using view_shortcuts::Host;

void PlaySound(EAudioId id) {
    GameAudioManager::SharedGameAudioManager()->PlayEffect(id);
}

// Null when the view is not there or has no root node, so callers test one pointer for both cases.
engine::Node *ViewRoot(EViewId id) {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(id);
    return view ? view->ui() : nullptr;
}

// The path in a zeroed buffer of the host's size; the caller has checked that it fits.
void ToBuffer(const std::string &path, char (&buffer)[SnapshotView::kPathBufferSize]) {
    // The zero fill supplies the end of the text: the longest path let through has 127 bytes and
    // leaves one zero in the 128. Anything longer would be copied past the buffer.
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, path.data(), path.size());
}

}  // namespace

SnapshotView::~SnapshotView() {
    // draw_panel_ holds the sprite as its child, while the texture carries the retain taken in
    // RefreshSnapshot and needs its own release.
    if (picture_sprite_) picture_sprite_->removeFromParent();
    engine::safeRelease(render_texture_);
}

void SnapshotView::InitView(engine::Node *root) {
    ViewLogic::InitView(root);
    shadow_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_shadow");
    if (shadow_panel_) shadow_panel_->setVisible(false);
    bg_panel_ = ViewChild<engine::ui::Layout>(root, "Panel_bg");
    if (bg_panel_) bg_panel_->setVisible(false);
    frame_image_ = ViewChild<engine::ui::ImageView>(bg_panel_, "Image_bg");
    photo_panel_ = ViewChild<engine::ui::Layout>(bg_panel_, "Panel_photo");
    close_button_ = ViewChild<engine::ui::Button>(photo_panel_, "Button_close");
    email_button_ = ViewChild<engine::ui::Button>(photo_panel_, "Button_email");
    photo_button_ = ViewChild<engine::ui::Button>(photo_panel_, "Button_photo");
    draw_panel_ = ViewChild<engine::ui::Layout>(photo_panel_, "Panel_draw");

    // The button textures are chosen once here, whereas RefreshSnapshot reads the record again for
    // the logo of each picture.
    if (IsChinese()) {
        if (email_button_)
            email_button_->loadTextures("photograph_email_zhong.png", "photograph_email_selected_zhong.png",
                                        "photograph_email_selected_zhong.png",
                                        engine::ui::TextureResType::PLIST);
        if (photo_button_)
            photo_button_->loadTextures("photograph_photo_zhong.png", "photograph_photo_selected_zhong.png",
                                        "photograph_photo_selected_zhong.png",
                                        engine::ui::TextureResType::PLIST);
    }

    // The frame is drawn for the editor's size: stretch it to the design size, and move what sits on it.
    const engine::Size &editor = FitResolution::SharedFitResolution()->editor_resolution();
    // With an editor width of 960 and a design width of 1200, sx is 1.25. The two axes are scaled
    // apart, so the frame fills the design size even when the proportions differ.
    const float sx = design_size().width / editor.width;
    const float sy = design_size().height / editor.height;
    if (frame_image_) frame_image_->setScale(sx, sy);
    // The content size is changed instead of the scale, because RefreshSnapshot fits the picture
    // to getContentSize, which a scale would not alter.
    if (draw_panel_) {
        const engine::Size size = draw_panel_->getContentSize();
        draw_panel_->setContentSize(engine::Size(size.width * sx, size.height * sy));
        draw_panel_->setPosition(
            engine::Vec2(draw_panel_->getPositionX() * sx, draw_panel_->getPositionY() * sy));
    }
    // Placed from the stretched frame: an 800 wide frame with sx 1.25 and anchor 0.5 gives 500,
    // and a 60 wide button is pulled in by 48 to x = 452. It needs both widgets, since the
    // position comes from the frame and not from the editor.
    if (close_button_ && frame_image_) {
        const engine::Size frame = frame_image_->getContentSize();
        const engine::Vec2 anchor = frame_image_->getAnchorPoint();
        close_button_->setPosition(
            engine::Vec2(frame.width * sx * anchor.x - close_button_->getContentSize().width * 0.8f,
                         frame.height * sy * anchor.y));
    }
    // These two keep their editor place in proportion to the frame; only the position is
    // multiplied, the buttons themselves are not stretched.
    for (engine::ui::Button *button : {email_button_, photo_button_}) {
        if (button)
            button->setPosition(engine::Vec2(button->getPositionX() * sx, button->getPositionY() * sy));
    }
}

// Wires the buttons only; showing the panel is left to ShowSnapshotWithAction.
void SnapshotView::Open() {
    if (close_button_)
        AddTouchListener(
            close_button_, [this]() { HideSnapshotWithAction(); }, true, kAudioButtonClick);
    if (email_button_)
        AddTouchListener(
            email_button_, [this]() { OnEmailPressed(); }, true, kAudioButtonClick);
    if (photo_button_)
        AddTouchListener(
            photo_button_, [this]() { OnPhotoPressed(); }, true, kAudioButtonClick);
}

// True from the first moment of the flash, when the panel is visible at opacity 0, until the
// shrink of a close has finished.
bool SnapshotView::IsShowSnapShot() const {
    return bg_panel_ && bg_panel_->isVisible();
}

void SnapshotView::HideSnapshot() {
    if (bg_panel_) bg_panel_->setVisible(false);
}

void SnapshotView::ShowSnapshotWithAction() {
    if (!bg_panel_ || !shadow_panel_) {
        GAME_CHECK_FAILED();
        return;
    }
    // A reopening can cut off the close that is still running, and with it the callback that
    // resets this flag. Left set, it would make the close button dead.
    closing_ = false;
    bg_panel_->setVisible(true);
    bg_panel_->setOpacity(0);
    if (frame_image_) frame_image_->setVisible(false);
    if (photo_panel_) photo_panel_->setVisible(false);

    // A second call during the flash drops the first sequence, so the shutter and the picture come
    // once.
    shadow_panel_->stopAllActions();
    shadow_panel_->setVisible(true);
    shadow_panel_->setOpacity(0);
    // Fade in for 0.1 s, shutter at full cover, fade out for 0.1 s, then the panel and the new
    // picture at about 0.2 s.
    shadow_panel_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFlash), engine::CallFunc::create([]() { PlaySound(kSoundShutter); }),
         engine::FadeOut::create(kFlash), engine::CallFunc::create([this]() {
             shadow_panel_->setVisible(false);
             ShowSnapshot();
             RefreshSnapshot();
         })}));

    // Asked for at once, so the tips get the length of the flash to leave before RefreshSnapshot
    // draws the stage.
    if (ScreenManager::SharedSceneManager()->running_screen_id() == kScreenGamePlay) {
        if (GameContent *stage =
                ViewManager::SharedLayoutManager()->logic_cast<GameContent>(GameContent::kViewId))
            stage->ExitTips();
    }
    Host()->ShowPopADBegin(false);
    DelayCall(kPopAdEnd, []() { Host()->ShowPopADEnd(false); });
}

void SnapshotView::ShowSnapshot() {
    if (!bg_panel_) return;
    // Set again because a close started before the flash may have finished during it and hidden
    // the panel.
    bg_panel_->setVisible(true);
    bg_panel_->setOpacity(255);
    const engine::Size &editor = FitResolution::SharedFitResolution()->editor_resolution();
    if (frame_image_) {
        // Drops a shrink still running together with its completion callback, which would hide the
        // panel just reopened. Scale and enabled state are restored below because a close leaves
        // the frame disabled at 0.2.
        frame_image_->stopAllActions();
        frame_image_->setVisible(true);
        frame_image_->setEnabled(true);
        frame_image_->setScale(design_size().width / editor.width, design_size().height / editor.height);
    }
    if (photo_panel_) {
        photo_panel_->stopAllActions();
        photo_panel_->setVisible(true);
        photo_panel_->setScale(1.0f);
    }
    for (engine::ui::Button *button : {close_button_, email_button_, photo_button_}) {
        if (button)
            ActionCollection::SharedActionCollection()->NodeElasticAppear(button, nullptr, kButtonsPopIn,
                                                                          true);
    }
    PlaySound(kAudioPanelShow);
}

// Takes the picture by visiting chosen view roots into the texture, back to front: background, the
// running screen's view, logo. The panel's own view is not visited, so it may already be showing.
void SnapshotView::RefreshSnapshot() {
    const float width = design_size().width;
    const float height = design_size().height;
    engine::Sprite *logo = engine::Sprite::create(IsChinese() ? "snapshot/photograph_logo01.png"
                                                              : "snapshot/photograph_logo.png");
    if (logo) {
        const engine::Size size = logo->getContentSize();
        // Flush with the bottom right corner, given the sprite's centred anchor: a 200 by 80 logo
        // on a 1200 wide picture is centred at (1100, 40).
        logo->setPosition(engine::Vec2(width - size.width * 0.5f, size.height * 0.5f));
    } else {
        GAME_CHECK_FAILED();
    }
    // One texture serves every opening and is drawn over each time. The retain keeps it beyond
    // this frame; if it can't be created, a later save ends with "there is no picture".
    if (!render_texture_) {
        render_texture_ = engine::RenderTexture::create(static_cast<int>(width), static_cast<int>(height),
                                                        engine::Texture2D::PixelFormat::RGBA8888);
        if (!render_texture_) {
            GAME_CHECK_FAILED();
            return;
        }
        render_texture_->retain();
        render_texture_->setPosition(engine::Vec2(width * 0.5f, height * 0.5f));
    }

    // Opaque black, so places no view covers come out black and not transparent in the file.
    render_texture_->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    if (engine::Node *background = ViewRoot(kViewBackground)) background->visit();
    const int screen = ScreenManager::SharedSceneManager()->running_screen_id();
    if (screen == kScreenGameSelect) {
        auto *select =
            ViewManager::SharedLayoutManager()->logic_cast<GameSelectView>(GameSelectView::kViewId);
        engine::Node *root = ViewRoot(kViewGameSelect);
        if (select && root) {
            // Hidden only for this one visit and shown again before the next frame is drawn, so
            // the player sees no flicker.
            select->SetUiVisible(false);
            root->visit();
            select->SetUiVisible(true);
            select->RefreshRoleSelect();
        } else {
            GAME_CHECK_FAILED();
        }
    } else if (screen == kScreenGamePlay) {
        if (engine::Node *stage = ViewRoot(kViewGameContent)) {
            stage->visit();
        } else {
            GAME_CHECK_FAILED();
        }
    }
    // Last, to lie on top. The logo has no parent to hold it, so it has to be drawn within this
    // call.
    if (logo) logo->visit();
    render_texture_->end();

    if (picture_sprite_) picture_sprite_->removeFromParent();
    // Reset before the panel test, so that no pointer to the removed sprite remains when there is
    // no draw_panel_.
    picture_sprite_ = nullptr;
    if (draw_panel_) {
        picture_sprite_ = engine::Sprite::createWithTexture(render_texture_->getTexture());
        picture_sprite_->setAnchorPoint(engine::Vec2::ZERO);
        picture_sprite_->setPosition(engine::Vec2::ZERO);
        // The rows of a render texture run bottom to top compared with a loaded image, so the
        // sprite has to be turned over.
        picture_sprite_->setFlippedY(true);
        const engine::Size area = draw_panel_->getContentSize();
        // Fits the whole picture to the area: 600 units of panel for a 1200 wide picture give a
        // horizontal scale of 0.5.
        picture_sprite_->setScale(area.width / width, area.height / height);
        draw_panel_->addChild(picture_sprite_, kPictureZOrder);
    }
    // A new picture: the next save writes a new file.
    ++opening_;
    // An empty path is what makes SaveCapturePicture write again. A mail still waiting for the
    // previous picture is dropped here, which also frees the close button.
    picture_path_.clear();
    email_pending_ = false;
    picture_flushed_ = false;
}

// SaveCapturePicture returns nothing, so the path tells the outcome. Pressing again for the same
// picture writes no second file but shows the message again.
void SnapshotView::OnPhotoPressed() {
    SaveCapturePicture();
    // Only a file of this opening is worth announcing to the player.
    if (picture_path_.empty()) return;
    MsgBoxView *box = ViewManager::SharedLayoutManager()->logic_cast<MsgBoxView>(kViewMsgBox);
    GameString *text = GameStringTbl::SharedGameStringTbl()->game_string(kTextSaved);
    if (!box || !text) {
        GAME_CHECK_FAILED();
        return;
    }
    box->ShowMsgWithOk(text->GetLanguageText(), MsgBoxView::Callback(), true, false, false, false);
}

void SnapshotView::OnEmailPressed() {
    if (email_pending_) return;
    // Set before saving, because for a picture already flushed SaveCapturePicture sends the mail
    // within the call. Until the mail is sent or the save fails, the panel refuses to close.
    email_pending_ = true;
    SaveCapturePicture();
}

void SnapshotView::EndFailedSave(const char *why) {
    engine::Log::error(kGameLogTag, "SnapshotView: the picture is not saved: %s", why);
    picture_path_.clear();
    email_pending_ = false;
    picture_flushed_ = false;
}

void SnapshotView::SaveCapturePicture() {
    // The file exists already. If its flush is still due, this call does nothing and the flush
    // will send the mail; if it is done, the mail goes out now.
    if (!picture_path_.empty()) {
        CapturePictureComplete();
        return;
    }
    std::string path = Host()->GetCaptureImgPath();
    if (path.empty()) {
        EndFailedSave("the host gave no path");
        return;
    }
    // The host's buffer is never cut short: a longer path would name another file.
    if (path.size() >= kPathBufferSize) {
        EndFailedSave("the host's path does not fit its buffer");
        return;
    }
    if (!render_texture_) {
        EndFailedSave("there is no picture");
        return;
    }
    if (!render_texture_->saveToFile(path, true)) {
        EndFailedSave("the file could not be written");
        return;
    }
    picture_path_ = path;
    // Copied into the delayed call, since opening_ may have moved on by the time it runs.
    const int opening = opening_;
    DelayCall(kFlushDelay, [this, path, opening]() { FlushCapturePicture(path, opening); });
}

void SnapshotView::FlushCapturePicture(const std::string &path, int opening) {
    if (path.empty() || path.size() >= kPathBufferSize) return;
    char buffer[kPathBufferSize];
    ToBuffer(path, buffer);
    // The host is told even of an outdated file, because that file was written. Saved in opening 3
    // and flushed in opening 4, it reaches the host but leaves the flags of picture 4 alone.
    Host()->FlushCapturePicture(buffer);
    // The panel was opened again meanwhile: the new picture has not been written.
    if (opening != opening_) return;
    picture_flushed_ = true;
    CapturePictureComplete();
}

// Called from both sides, the flush and a repeated press; whichever completes the pair of
// conditions sends the mail. Clearing the request afterwards lets a later press mail the same file
// again.
void SnapshotView::CapturePictureComplete() {
    if (!picture_flushed_ || !email_pending_) return;
    char buffer[kPathBufferSize];
    ToBuffer(picture_path_, buffer);
    ShareToEmailCallback(buffer);
    email_pending_ = false;
}

void SnapshotView::ShareToEmailCallback(char *path) {
    Host()->ShareToEmail(path);
}

void SnapshotView::HideSnapshotWithAction() {
    if (email_pending_ || closing_) return;
    closing_ = true;
    PlaySound(kAudioPanelHide);
    if (photo_panel_) {
        photo_panel_->stopAllActions();
        photo_panel_->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kShrink, kShrinkScale)));
    }
    if (frame_image_) {
        // Disabled for the length of the shrink; HideSnapshotWithActionComplete or the next
        // ShowSnapshot enables it again.
        frame_image_->setEnabled(false);
        frame_image_->stopAllActions();
        frame_image_->runAction(engine::Sequence::create(
            {engine::EaseBackIn::create(engine::ScaleTo::create(kShrink, kShrinkScale)),
             engine::CallFunc::create([this]() { HideSnapshotWithActionComplete(); })}));
    } else {
        HideSnapshotWithActionComplete();
    }
    // Reported as soon as the close begins, not after the 0.5 s shrink.
    RuntimeInfo::SharedNeedsCollection()->NeedItemEnd(
        static_cast<EGameMissionType>(0), []() { return true; }, false);
}

void SnapshotView::HideSnapshotWithActionComplete() {
    closing_ = false;
    if (frame_image_) frame_image_->setEnabled(true);
    HideSnapshot();
}
