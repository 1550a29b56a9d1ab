#pragma once
// The room-complete panel (view 11): a pass animation, the room's coin reward and two buttons, back
// to the pet selection and replay. Nothing opens it; the back key does nothing while it shows.
#include <functional>

#include "Implementary/Data/EGameRoomType.h"
#include "Implementary/Screen/ViewLogic.h"

class GameObject;
class GameAniEventObject;

namespace engine {
class ParticleSystem;
namespace ui {
class ImageView;
class Layout;
class TextBMFont;
}  // namespace ui
}  // namespace engine

class GamePassView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewGamePass;

    explicit GamePassView(EViewId id);
    ~GamePassView() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override { HideGamePass(); }

    void EnterGamePass(const EGameRoomType &room);
    bool IsShowGamePass() const;
    void ShowGamePass();
    void HideGamePass();
    void ShowFragEffect();
    void HideFragEffect();
    void RefreshLayoutForNative();
    void RefreshLayoutForAd();
    // Fades the panel out, then runs the action.
    void ExitGamePass(Callback action);

    // Both act when a touch begins.
    void onOkBtnClick(engine::Ref *sender, int type);
    void onResetBtnClick(engine::Ref *sender, int type);

private:
    void SetButtonsEnabled(bool enabled);
    void PressButton(engine::ui::ImageView *button, const Callback &action);

    engine::ui::Layout *pass_panel_ = nullptr;
    GameObject *pass_node_ = nullptr;
    GameAniEventObject *pass_ani_ = nullptr;
    engine::ui::TextBMFont *coin_label_ = nullptr;
    engine::ui::ImageView *coin_icon_ = nullptr;
    engine::ui::ImageView *back_button_ = nullptr;
    engine::ui::ImageView *reset_button_ = nullptr;
    engine::ParticleSystem *room_particle_ = nullptr;
};
