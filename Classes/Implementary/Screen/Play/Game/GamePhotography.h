#pragma once
// The photo-backdrop picker of the photography room (view 18): four backdrops, each unlocked or
// badged with how it unlocks (coins with the price, a mini game or a rewarded video). Choosing one
// swaps the screen background and the music, then closes the picker.
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/Screen/Play/GameView.h"

namespace engine {
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

class GamePhotography : public GameView {
public:
    static constexpr EViewId kViewId = kViewGamePhotography;
    static constexpr int kBackdropCount = 4;
    // Backdrop i is this shop item + i; its background the load resource kFirstBackground + i and
    // its music kFirstMusic + i.
    static constexpr int kFirstShopItem = 59;
    static constexpr int kFirstBackground = 6;
    static constexpr int kFirstMusic = 105;

    explicit GamePhotography(EViewId id);
    ~GamePhotography() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    void Close() override;
    void Dispose() override;
    void Reset() override;

    void EnterPhotography();
    void ExitPhotography();
    // Every backdrop's images and badge from its unlock state.
    void RefreshPhotography();
    void ShowPhotography();
    void HidePhotography();

private:
    void ChooseBackdrop(int index);
    void BackdropChosen(int index);
    // The badge of a locked backdrop; false (logged) for a missing row, entry or child.
    void RefreshBadge(int index);

    engine::ui::Layout *bg_panel_ = nullptr;
    GameObject board_;
    engine::ui::ImageView *close_button_ = nullptr;
    engine::ui::ImageView *unlocked_images_[kBackdropCount] = {};
    engine::ui::ImageView *locked_images_[kBackdropCount] = {};
};
