#pragma once
// The home page (view 5): the animated title and start button, the sound switch, the mini-game,
// more-games and parents' buttons, and the place of the host's icon advertisement. The start button
// leads to the pet selection once. Built anew on every visit.
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "Implementary/Screen/ViewLogic.h"

namespace engine {
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class HomePageView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewHomePage;

    explicit HomePageView(EViewId id);

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override { return 0.0f; }
    float ActionExit() override { return 0.0f; }
    void Open() override;
    void Close() override;
    void Dispose() override {}

    bool started() const { return started_; }

private:
    void ShowIconAd();
    void PlayTitleAndStart();
    void OnStartTouch();

    engine::ui::Layout *bg_panel_ = nullptr;
    engine::ui::Layout *bg_grass_panel_ = nullptr;
    engine::ui::Layout *bg_pet_panel_ = nullptr;
    engine::ui::ImageView *game_button_ = nullptr;
    engine::ui::ImageView *sound_on_button_ = nullptr;
    engine::ui::ImageView *sound_off_button_ = nullptr;
    engine::ui::ImageView *more_button_ = nullptr;
    engine::ui::ImageView *parent_button_ = nullptr;
    engine::ui::Layout *ad_panel_ = nullptr;
    GameControlObject start_;
    GameAniObject logo_;
    bool started_ = false;
};
