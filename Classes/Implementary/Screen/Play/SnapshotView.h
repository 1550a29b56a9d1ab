#pragma once
// The photo panel (view 9): a camera flash, then the picture of the pet selection or the room stage
// in a frame with the logo, and three buttons: save it to the picture folder, send it by e-mail,
// close. Each opening writes one picture file at most.
#include <string>

#include "Implementary/Screen/ViewLogic.h"

namespace engine {
class RenderTexture;
class Sprite;
namespace ui {
class Button;
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class SnapshotView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewSnapshot;
    // The host takes a path in a text buffer of this many bytes, its end included.
    static constexpr size_t kPathBufferSize = 128;

    explicit SnapshotView(EViewId id) : ViewLogic(id) {}
    ~SnapshotView() override;

    void InitView(engine::Node *root) override;
    void Open() override;
    void RefreshData() override { HideSnapshot(); }

    void ShowSnapshotWithAction();
    void ShowSnapshot();
    void RefreshSnapshot();
    bool IsShowSnapShot() const;
    void HideSnapshot();
    // Ignored while an e-mail waits for its file and while the panel is already closing.
    void HideSnapshotWithAction();
    void HideSnapshotWithActionComplete();

    void SaveCapturePicture();
    // Announces the file to the host; only a flush of this opening marks its picture announced.
    void FlushCapturePicture(const std::string &path, int opening);
    void CapturePictureComplete();
    void ShareToEmailCallback(char *path);

    bool email_pending() const { return email_pending_; }
    bool picture_flushed() const { return picture_flushed_; }
    const std::string &picture_path() const { return picture_path_; }
    engine::RenderTexture *render_texture() const { return render_texture_; }
    engine::Sprite *picture_sprite() const { return picture_sprite_; }

private:
    void OnPhotoPressed();
    void OnEmailPressed();
    // The request ends without a file: nothing is announced or mailed, a later press tries again.
    void EndFailedSave(const char *why);

    engine::RenderTexture *render_texture_ = nullptr;
    engine::Sprite *picture_sprite_ = nullptr;
    bool email_pending_ = false;
    bool picture_flushed_ = false;
    std::string picture_path_;
    engine::ui::Layout *shadow_panel_ = nullptr;
    engine::ui::Layout *bg_panel_ = nullptr;
    engine::ui::ImageView *frame_image_ = nullptr;
    engine::ui::Layout *photo_panel_ = nullptr;
    engine::ui::Button *close_button_ = nullptr;
    engine::ui::Button *email_button_ = nullptr;
    engine::ui::Button *photo_button_ = nullptr;
    engine::ui::Layout *draw_panel_ = nullptr;
    // Counts the pictures taken, so a late flush knows whether it belongs to this opening.
    int opening_ = 0;
    bool closing_ = false;
};
