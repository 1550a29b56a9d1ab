#pragma once
// The loading screen's view (view 2): the loading character and bar, and, between two screens, the
// unloading of the old screen's resources and the loading of the new one's, one per frame, before
// the switch to the new screen. A native advertisement may show in "Panel_ad" meanwhile.
#include <functional>
#include <vector>

#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewLogic.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class LoadingView : public ViewLogic {
public:
    // "Panel_ad" is made this size for a native advertisement.
    static constexpr float kAdWidth = 640.0f;
    static constexpr float kAdHeight = 400.0f;

    explicit LoadingView(EViewId id) : ViewLogic(id) {}

    void InitView(engine::Node *root) override;
    // Without a loading under way only hides the root; otherwise shows it, stops every sound and
    // starts loading a fade later.
    void Open() override;
    void Close() override;

    // previous := the old target, target := the new one.
    void SetLoadScreen(int target);
    void LoadScreen();
    // Handles one message; schedules itself for the next frame until the list is done.
    void LoadingEachFrame();
    // The loading character back at its initial place / lowered under an advertisement.
    void RefreshLayoutForNative();
    void RefreshLayoutForAd();
    // Shows the native advertisement for 5 s over the loading view, then the callback.
    void ShowNativeAdLoading(const std::function<void()> &callback);
    void GoToHomePageScreen();

    int previous_screen() const { return previous_screen_; }
    int target_screen() const { return target_screen_; }
    const std::vector<LoadingMsg> &messages() const { return messages_; }
    size_t index() const { return index_; }
    engine::SkeletonAnimation *loading_role() const { return loading_role_; }

    // Loads or unloads one resource of the lists.
    static void HandleMessage(const LoadingMsg &message);

private:
    void CreateLoadingRole();
    // "Panel_ad" at 640 x 400; its world rectangle.
    engine::Rect AdRect();

    engine::Node *root_ = nullptr;
    engine::ui::ImageView *bg_img_ = nullptr;
    GameObject loading_obj_;
    engine::SkeletonAnimation *loading_role_ = nullptr;
    GameObject loading_bar_obj_;
    engine::ui::Layout *panel_ad_ = nullptr;
    std::vector<LoadingMsg> messages_;
    int previous_screen_ = 0;
    int target_screen_ = 0;
    size_t index_ = 0;
    size_t count_ = 0;
};
