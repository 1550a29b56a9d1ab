#pragma once
// The screen background (view 4): one full-screen image ("Image_bg"), the home page's or the pet
// selection's, or the room's on the play screen, placed so its left, right or centre shows.
#include <string>

#include "Implementary/Screen/ViewLogic.h"

namespace engine {
namespace ui {
class ImageView;
}
}  // namespace engine

class BackgroundView : public ViewLogic {
public:
    static constexpr float kMoveTime = 0.8f;
    static constexpr float kFadeTime = 0.25f;

    explicit BackgroundView(EViewId id) : ViewLogic(id) {}

    void InitView(engine::Node *root) override;
    // The background of the running screen's row (home page, pet selection), else none.
    void RefreshData() override;

    // With fade the image fades out, changes and fades in again.
    void RefreshScreenBg(const std::string &path, bool fade);
    void RefreshScreenBgComplete();
    // Each stops the image's actions first; the moves take 0.8 s.
    void OnLeft();
    void OnRight();
    void OnCentre();
    void MoveOnLeft();
    void MoveOnRight();
    void MoveOnCentre();

    engine::ui::ImageView *bg_img() const { return bg_img_; }
    const std::string &bg_path() const { return bg_path_; }

private:
    engine::Vec2 LeftPosition() const;
    engine::Vec2 RightPosition() const;
    engine::Vec2 CentrePosition() const;
    void MoveTo(const engine::Vec2 &position);

    engine::Node *root_ = nullptr;
    engine::ui::ImageView *bg_img_ = nullptr;
    std::string bg_path_;
};
