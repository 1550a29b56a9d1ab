#pragma once
// The dress-up contest of the play screen (view 17): a join panel with three judges, five votes
// between generated contestants, a thank-you panel, then the pet dressed in the player's outfit,
// the judges' verdict filling the podium and a prize by place.
#include <string>
#include <vector>

#include "Implementary/Data/EGameRoleType.h"
#include "Implementary/GameObject/GameAniEventObject.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameObject.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/Screen/Play/GameView.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
namespace ui {
class CheckBox;
class ImageView;
class Layout;
class TextBMFont;
}  // namespace ui
}  // namespace engine

class GameCompetition : public GameView {
public:
    static constexpr EViewId kViewId = kViewGameCompetition;
    static constexpr int kContestantCount = 12;
    static constexpr int kPairCount = 5;
    static constexpr int kPodiumCount = 4;

    explicit GameCompetition(EViewId id);
    ~GameCompetition() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    float ActionEnter() override;
    float ActionExit() override;
    void Open() override;
    void Close() override;
    void Dispose() override;
    void Reset() override;

    // Starts a contest; safe to call again once one has ended.
    void StartCompetition();
    // Draws the contestants and their outfits and resets the vote.
    void UpdateCompetitionInfo();
    // The eight vote skeletons, one per pet type on each half.
    void InitCompetition();
    void EnterCompetition();
    void ExitCompetition();
    void EnterJoin();
    void ExitJoin();
    void EnterVote();
    void ExitVote();
    // Shows the vote skeleton of the type on one half and hides the other three; null (logged)
    // for a type without one.
    GameAniObject *ShowVoteRole(const EGameRoleType &type, bool upper);
    // Sets up the pair vote_pair_.
    void RefreshCompetitionInfo();
    void StepVote();
    void EnterThank();
    void ExitThank();

    // Dresses the pet in the room from the saved outfit.
    void EnterDress();
    // Puts the image of the text row on the slot of the current pet's skeleton.
    void changeslot(int text_id, const std::string &slot);
    void EnterJudge();
    void ExitJudge();
    void RefreshResult();
    void RoleLoopAni();
    void EnterResult();
    void ExitResult();
    // A flash on the result panel.
    void TakePhoto();

    // Whether a contest is on: its backdrop "Image_bg" shows only then (the layout's root always
    // shows on the play screen).
    bool IsShowCompetition() const;
    // "Panel_thank" of the layout; null without one.
    engine::Node *thank_panel() const;

    // Read by tests and the rest check.
    int vote_pair() const { return vote_pair_; }
    bool vote_stopped() const { return vote_stopped_; }
    int good_votes() const { return good_votes_; }
    int place() const { return place_; }
    const int *top_three() const { return top_three_; }
    const std::vector<RoleCollection::RoleDressupInfo> &contestants() const { return contestants_; }

private:
    // One contestant on a half of the vote; answers its score.
    int ShowContestant(int index, bool upper);
    // The vote on a touch beginning on a half.
    void Vote(bool upper);
    // 2 s after a vote: the next pair, or the end of the vote.
    void NextPair(int run);
    // The vote's close button.
    void LeaveVote();
    // A suit from its first text row on a skeleton; other values dress nothing.
    void DressSuit(engine::SkeletonAnimation *skeleton, int suit);
    void OnVerdictEvent(const std::string &event_name);
    void PetOnPodium();
    void ContestantOnPodium(int place_index);
    // The first contestant whose type is neither the pet's nor that of another filled place; -1.
    int FallbackContestant(int place_index) const;
    void PlayResultButton(int ani_id, int sound);
    void CloseResult();
    void SetResultButtonsEnabled(bool enabled);
    // Whether a pending vote step still belongs to the running vote.
    bool VoteGoesOn(int run) const { return run == run_ && !vote_stopped_; }

    engine::ui::ImageView *root_bg_ = nullptr;
    engine::ui::Layout *vote_panel_ = nullptr;
    engine::ui::ImageView *vote_board_ = nullptr;
    engine::ui::ImageView *vote_close_ = nullptr;
    engine::ui::ImageView *upper_screen_ = nullptr;
    engine::ui::ImageView *lower_screen_ = nullptr;
    engine::ui::ImageView *upper_vote_ = nullptr;
    engine::ui::ImageView *lower_vote_ = nullptr;
    engine::ui::ImageView *upper_select_ = nullptr;
    engine::ui::ImageView *lower_select_ = nullptr;
    engine::ui::ImageView *upper_rate_ = nullptr;
    engine::ui::ImageView *lower_rate_ = nullptr;
    engine::ui::TextBMFont *upper_percent_ = nullptr;
    engine::ui::TextBMFont *lower_percent_ = nullptr;
    engine::Node *upper_role_node_ = nullptr;
    engine::Node *lower_role_node_ = nullptr;
    GameAniEventObject vs_ani_;
    int vote_pair_ = 0;
    bool vote_stopped_ = false;
    engine::ui::Layout *thank_panel_ = nullptr;
    GameObject thank_board_;
    engine::ui::ImageView *thank_ok_ = nullptr;
    engine::ui::ImageView *thank_text_ = nullptr;
    engine::ui::Layout *thank_ad_panel_ = nullptr;
    engine::ui::Layout *judge_ad_panel_ = nullptr;
    engine::ui::Layout *judge_panel_ = nullptr;
    GameAniObject judge_lingyang_;
    engine::ui::ImageView *join_board_image_ = nullptr;
    GameObject join_board_;
    GameAniEventObject result_ani_;
    engine::ui::ImageView *join_go_ = nullptr;
    engine::ui::ImageView *join_text_ = nullptr;
    engine::ui::Layout *result_panel_ = nullptr;
    engine::ui::ImageView *result_board_ = nullptr;
    engine::ui::ImageView *result_title_ = nullptr;
    engine::ui::ImageView *result_close_ = nullptr;
    engine::ui::Layout *shadow_panel_ = nullptr;
    engine::Node *podium_nodes_[kPodiumCount] = {};
    engine::ParticleSystem *pet_marker_ = nullptr;
    engine::ui::ImageView *camera_button_ = nullptr;
    engine::ui::ImageView *good_button_ = nullptr;
    engine::ui::ImageView *flower_button_ = nullptr;
    engine::ui::ImageView *shit_button_ = nullptr;
    GameAniEventObject play_ani_;
    GameAniObject judge_xiongmao_;
    GameAniObject judge_shizi_;
    engine::ui::CheckBox *pair_stars_[kPairCount] = {};
    std::vector<RoleCollection::RoleDressupInfo> contestants_;
    std::vector<std::vector<PropCollection::DressupSkinInfo>> contestant_outfits_;
    GameAniObject upper_roles_[4];
    GameAniObject lower_roles_[4];
    int top_three_[3] = {-1, -1, -1};
    int good_votes_ = 0;
    int place_ = 3;
    engine::Node *place_nodes_[3] = {};
    GameAniObject podium_role_;

    // Bumped by every UpdateCompetitionInfo; pending vote steps carry the number they were made in.
    int run_ = 0;
    // Set by RefreshResult, taken by the first close of the result panel.
    bool prize_pending_ = false;
};
