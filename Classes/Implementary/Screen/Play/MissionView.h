#pragma once
// The mission board of the pet selection (view 14): a carousel of three mission cards, the complete
// panel that pays a fulfilled mission, the new-mission pop-up that accepts one, and the progress tip
// that slides in for each mission whose counter moved. Nothing opens it.
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "Implementary/Data/EGameMissionType.h"
#include "Implementary/Screen/ViewLogic.h"

class GameMission;
class GameObject;
class GameAniObject;

namespace engine {
class ParticleSystem;
namespace ui {
class CheckBox;
class ImageView;
class Layout;
class Text;
class TextBMFont;
}  // namespace ui
}  // namespace engine

class MissionView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewMission;
    static constexpr int kCards = 3;

    explicit MissionView(EViewId id);
    ~MissionView() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;

    // While the board, the complete panel or the pop-up shows.
    bool IsShowMissionMenu() const;
    void CheckMission(bool reload);
    void RefreshMissionTips(GameMission *mission);
    void MissionCooldownComplete(GameMission *mission);

    void ShowMissionCheck();
    void HideMissionCheck();
    void ShowMissionComplete();
    void HideMissionComplete();
    void ShowMissionCome();
    void HideMissionCome();
    bool IsShowMissionList() const;
    bool IsShowMissionComplete() const;
    bool IsShowMissionCome() const;
    void ShowMissionTips();
    void HideMissionTips();

    void EnterMissionCheck(const Callback &completion);
    void ExitMissionCheck(const Callback &continuation);
    // Opens the board; nothing calls it in a game.
    void RefreshMissionCheck();
    void RefreshMissionDisplayInfo();
    void RefreshMissionCheckDots();
    void MissionCheckArrowLeft();
    void MissionCheckArrowRight();
    void EnterMissionComplete();
    void RefreshMissionComplete();
    void ExitMissionComplete(const Callback &continuation);
    void EnterMissionCome();
    void RefreshMissionCome(GameMission *mission);
    void ExitMissionCome(const Callback &continuation);
    void EnterMissionTips();
    void ExitMissionTips();

    // Widget handlers; each acts when a touch begins.
    void onMissionCheckArrowBtnClick(engine::Ref *sender, int type);
    void onMissionCheckCloseBtnClick(engine::Ref *sender, int type);
    void onMissionSelect(engine::Ref *sender, int type);
    void onMissionComplete(engine::Ref *sender, int type);

    const std::array<EGameMissionType, kCards> &card_missions() const { return card_missions_; }
    const std::vector<engine::ui::CheckBox *> &dots() const { return dots_; }
    size_t tip_queue_size() const { return tip_queue_.size(); }

private:
    void SetControlsEnabled(bool enabled);
    void TurnCards(bool right);
    void ShowTip(EGameMissionType type);
    void SelectMission(EGameMissionType type);
    GameMission *Mission(EGameMissionType type) const;

    engine::ui::Layout *root_panel_ = nullptr;
    std::array<EGameMissionType, kCards> card_missions_;
    std::array<EGameMissionType, kCards> dot_missions_;
    engine::Node *board_node_ = nullptr;
    std::array<GameObject *, kCards> cards_{};
    std::array<engine::ui::ImageView *, kCards> card_contents_{};
    std::array<engine::ui::ImageView *, kCards> card_types_{};
    std::array<engine::ui::TextBMFont *, kCards> card_counts_{};
    std::array<engine::ui::TextBMFont *, kCards> card_golds_{};
    std::array<engine::ui::Text *, kCards> card_cooldowns_{};
    std::array<engine::ui::ImageView *, kCards> card_shadows_{};
    std::array<engine::ui::ImageView *, kCards> card_locks_{};
    GameObject *left_arrow_shadow_ = nullptr;
    GameObject *right_arrow_shadow_ = nullptr;
    GameObject *left_arrow_ = nullptr;
    GameObject *right_arrow_ = nullptr;
    engine::ui::ImageView *board_title_ = nullptr;
    engine::ui::ImageView *close_button_ = nullptr;
    engine::ui::CheckBox *dot_template_ = nullptr;
    // Made once from the template and reused at every refresh.
    std::vector<engine::ui::CheckBox *> dots_;
    // The displayed missions CheckMission walks, by type: a mission gone meanwhile is skipped.
    std::vector<EGameMissionType> check_missions_;
    engine::ui::ImageView *complete_panel_ = nullptr;
    engine::ui::ImageView *complete_rays_ = nullptr;
    engine::ui::ImageView *complete_content_ = nullptr;
    engine::ui::ImageView *complete_coin_icon_ = nullptr;
    engine::ui::TextBMFont *complete_coins_ = nullptr;
    GameAniObject *complete_title_ = nullptr;
    engine::ParticleSystem *complete_particle_ = nullptr;
    engine::Node *come_node_ = nullptr;
    engine::ui::ImageView *come_rays_ = nullptr;
    GameObject *come_card_ = nullptr;
    engine::ui::ImageView *come_content_ = nullptr;
    engine::ui::ImageView *come_type_ = nullptr;
    engine::ui::TextBMFont *come_count_ = nullptr;
    GameObject *tip_node_ = nullptr;
    engine::ui::ImageView *tip_content_ = nullptr;
    engine::ui::ImageView *tip_type_ = nullptr;
    engine::ui::TextBMFont *tip_count_ = nullptr;
    // Missions whose tip waits or shows, oldest first, by type.
    std::deque<EGameMissionType> tip_queue_;
    engine::ParticleSystem *tip_particle_ = nullptr;
};
