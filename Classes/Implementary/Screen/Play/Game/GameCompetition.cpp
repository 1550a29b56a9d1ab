/*
 * Runs the pet contest from the join board through the votes, a thank-you board, the judges'
 * verdict and the podium to the prize. Button handlers, delayed calls and animation events pass
 * control from one stage to the next. contestants_ and contestant_outfits_ share one index, and
 * pair r is made of entries 2r and 2r+1. Showing a pair stores the scores by which RefreshResult
 * later ranks the contestants, while good_votes_ decides the pet's own place.
 * UpdateCompetitionInfo raises run_ for a new contest, so delayed vote steps that remember an
 * older run drop out, and vote_stopped_ does the same once the player leaves.
 */
#include "Implementary/Screen/Play/Game/GameCompetition.h"

#include <algorithm>

#include "GameAudioManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/Data/Static/StaticRole.h"
#include "Implementary/Data/Static/StaticRoleTbl.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Implementary/Screen/ViewShortcuts.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"

namespace {

const EAudioId kSoundClick = 1;
const EAudioId kSoundPanelIn = 2;
const EAudioId kSoundPanelOut = 3;
const EAudioId kSoundFlash = 4;
const EAudioId kMusicContest = 400;
const EAudioId kSoundVote = 401;
const EAudioId kSoundBars = 402;
const EAudioId kSoundVerdict = 403;
const EAudioId kSoundResult1 = 404;
const EAudioId kSoundResult2 = 405;
const EAudioId kSoundPairChange = 406;
const EAudioId kSoundVersus = 407;

// Animation-table ids of the three judges, used both to build their skeletons in InitView and to
// play them in EnterJoin and EnterJudge.
const int kJudgeLingyang = 16;
const int kJudgeXiongmao = 9;
const int kJudgeShizi = 17;
// The versus and verdict animations exist in two language forms; the record read by Chinese()
// picks the id.
const int kVersusCn = 99;
const int kVersus = 102;
const int kVerdictCn = 98;
const int kVerdict = 100;
// Resource rows for the vote button: the first while a vote can still be given, the second for the
// half that was passed over.
const int kVoteOffered = 700;
const int kVoteNotChosen = 701;

// Frame events of the verdict animation. The three contestant events are consecutive, and
// OnVerdictEvent subtracts 24 to get a place index, so 25 fills place 1. Renumbering them breaks
// that sum.
const int kEventPet = 23;
const int kEventPlace0 = 24;
const int kEventPlace2 = 26;
const int kEventVerdictEnd = 27;

// The delays and times below are in seconds.
const float kJoinDelay = 1.5f;
const float kPopDelay = 0.1f;
const float kButtonsDelay = 0.2f;
const float kPulseHigh = 1.1f;
const float kPulseLow = 0.95f;
const float kPulseTime = 2.0f;
const float kFadeTime = 0.2f;
const float kPairSetUpDelay = 0.6f;
const float kVersusDelay = 0.3f;
const float kSpinTime = 0.5f;
const float kSpinAngle = 720.0f;
const float kVotedWait = 2.0f;
// Must outlast kSpinTime: the halves shrink for 0.5 s, and only at 1.1 s are the contestants on
// them changed.
const float kNextPairDelay = 1.1f;
const float kVoteEndDelay = 0.5f;
const float kThankDelay = 0.6f;
const float kLeaveDelay = 0.6f;
const float kJudgeDelay = 0.6f;
const float kResultDelay = 0.6f;
const float kResultSoundDelay = 0.5f;
const float kProgressDelay = 0.5f;
const float kJigsawDelay = 2.0f;
const float kPopAdEndDelay = 0.6f;
const float kFlashTime = 0.1f;
const float kVoteRoleScale = 0.8f;
const float kMarkerAbove = 30.0f;
const float kRestAfter = 2.0f;

// Size given to the thank board's advertisement panel before its rectangle goes to the host.
const float kThankAdWidth = 460.0f;
const float kThankAdHeight = 345.0f;
const float kBoardAboveAd = 50.0f;

const char *const kRateBetter = "competition_vote_huanse.png";
const char *const kRateWorse = "competition_vote_zise.png";
// Laid on suit slots that must show nothing; the slot keeps a named attachment and just gets this
// image.
const char *const kClearImage = "dress/touming.png";
const char *const kWingsImage = "dress/js_quanshen_03_1.png";

// Indexed by record id minus kRecordSkinMaozi, so the order here must follow the records up to
// kRecordSkinShipin.
const char *const kSlotNames[] = {"skin_maozi", "skin_shangyi", "skin_kuzi", "skin_xiezi", "skin_shipin"};
// The suit has slots of its own, apart from the five above, so single pieces and a suit can be set
// independently.
const char *const kSlotSuitHead = "skin_taozhuang_tou";
const char *const kSlotSuitBody = "skin_taozhuang_shenti";
const char *const kSlotSuitWings = "skin_taozhuang_chibang";
const char *const kSlotSuitLeftArm = "skin_taozhuang_left_gebo";
const char *const kSlotSuitRightArm = "skin_taozhuang_right_gebo";
// The wardrobe's slot targets, which dress the pet in the room.
const int kFirstSlotMonster = 13;
// 13 to 17 are five targets; PetOnPodium copies the skin of the slot named by each one.
const int kLastSlotMonster = 17;

const char *const kUnit = "Classes/Implementary/Screen/Play/Game/GameCompetition";

// A direct child of the parent; a missing one is reported and stays null.

bool Chinese() {
    // Read from the record at each call, with false when nothing is saved, so a language change
    // shows the next time a caller asks.
    return GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
}

// PLIST means the name is a frame of a loaded sprite sheet and not a file path. A null image is
// skipped, so a layout node that was not found does no harm here.
void LoadFrame(engine::ui::ImageView *image, const char *frame) {
    if (image) image->loadTexture(frame, engine::ui::TextureResType::PLIST);
}

// The "Res" image of a resource row, with its texture kind.
void LoadRes(engine::ui::ImageView *image, int res_id) {
    // The row also says whether its name is a file or a sheet frame, so the callers need not know
    // which. Without a row the image keeps its old texture.
    const StaticRes *row = StaticResTbl::SharedStaticResTbl()->static_res(res_id);
    if (!row) {
        GAME_CHECK_FAILED();
        return;
    }
    if (image)
        image->loadTexture(row->res(), static_cast<engine::ui::TextureResType>(row->texture_res_type()));
}

using view_shortcuts::Actions;
using view_shortcuts::Sounds;
using view_shortcuts::Host;

SpineTools *Spine() {
    return SpineTools::SharedSpineTools();
}

FrameMenuView *FrameMenu(const char *function, int line) {
    // Null when the frame menu is not there; the failure is logged under the caller's function and
    // line, and the callers test the result before using it.
    FrameMenuView *menu =
        ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
    if (!menu) WriteFailedCheck(kUnit, function, line);
    return menu;
}

// The animation-table id of a pet type's animation slot; 0 (logged) without a role row.
int RoleAni(int type, int slot) {
    // Pet types count from 0 but role rows from 1, so type 3 reads row 4.
    const StaticRole *row = StaticRoleTbl::SharedStaticRoleTbl()->static_role(type + 1);
    if (!row) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return row->ani_id(slot);
}

GameRole *CurrentPet() {
    return RuntimeInfo::SharedRoleCollection()->cur_game_role_;
}

engine::SkeletonAnimation *CurrentPetSkeleton() {
    // Null, with a report, when there is no current pet or the pet has no skeleton yet; the
    // dressing methods then leave everything as it is.
    GameRole *pet = CurrentPet();
    engine::SkeletonAnimation *skeleton = pet ? pet->spine_ani() : nullptr;
    if (!skeleton) GAME_CHECK_FAILED();
    return skeleton;
}

int SavedSlot(int slot) {
    // The slot's record id doubles as the argument; -1 stands for nothing saved, and callers must
    // test for it before using the value as a text row.
    return GameRecordManager::SharedGameRecordManager()->GetRecord(static_cast<ERecordId>(slot), -1);
}

// The image file on the skeleton's slot as the named attachment; an image that does not load is
// reported and the slot left as it was.
void PutImage(engine::SkeletonAnimation *skeleton, const std::string &slot, const std::string &attachment,
              const std::string &file) {
    if (!skeleton) return;
    engine::Image *image = engine::Image::create();
    if (!image->initWithImageFile(file)) {
        engine::Log::debug(kGameLogTag, "GameCompetition: no image %s", file.c_str());
        GAME_CHECK_FAILED();
        return;
    }
    auto *texture = new engine::Texture2D();
    // Handed to the autorelease pool at once, so the early return below has nothing to free by
    // hand.
    texture->autorelease();
    if (!texture->initWithImage(image)) {
        GAME_CHECK_FAILED();
        return;
    }
    Spine()->changeslotToAttachment(skeleton, slot, attachment, texture);
}

// The text row's image ("Text" + ".png") on the slot as the row's attachment.
void PutTextRow(engine::SkeletonAnimation *skeleton, int text_id, const std::string &slot) {
    // The row supplies both halves of the change: its text names the image file and its attachment
    // field names the attachment to replace.
    const GameString *row = GameStringTbl::SharedGameStringTbl()->game_string(text_id);
    if (!row) {
        engine::Log::debug(kGameLogTag, "GameCompetition: no text row %d", text_id);
        GAME_CHECK_FAILED();
        return;
    }
    PutImage(skeleton, slot, row->attachment(), row->text() + ".png");
}

// Saved suit values are text row ids. Only these four start a suit, and DressSuit counts on from
// them to reach the body and arm rows, so any other value must be turned away first.
bool IsSuit(int value) {
    return value == GameSpineSlotMonster::kSuitFull || value == GameSpineSlotMonster::kSuitHeadless ||
           value == GameSpineSlotMonster::kSuitWinged || value == GameSpineSlotMonster::kSuitFullShoes;
}

// Scale to 0 and back by spinning; in is from 0 to 1 turning forwards.
void Spin(engine::Node *node, bool in) {
    if (!node) return;
    // Scale and rotation are set outright, so the spin starts from a known state whatever the node
    // showed before. The 720 degrees are two full turns, which leaves the node upright at the end.
    node->setScale(in ? 0.0f : 1.0f);
    node->setRotation(0.0f);
    node->runAction(
        engine::Spawn::create({engine::ScaleTo::create(kSpinTime, in ? 1.0f : 0.0f),
                               engine::RotateBy::create(kSpinTime, in ? kSpinAngle : -kSpinAngle)}));
}

// The pop-in of a button that then pulses for as long as it shows.
void PopInAndPulse(engine::ui::ImageView *button) {
    if (!button) return;
    // An earlier pulse or hide may have left another scale, so the button is put back to full size
    // before it pops in. The pulse starts only when the pop-in has finished.
    button->setScale(1.0f);
    Actions()->NodeCuteAppear(
        button,
        [button]() { Actions()->PulseNode(button, kPulseHigh, kPulseLow, kPulseTime, true, true, nullptr); },
        kPopDelay, true, true);
}

}  // namespace

GameCompetition::GameCompetition(EViewId id) : GameView(id) {}

GameCompetition::~GameCompetition() = default;

void GameCompetition::InitView(engine::Node *root) {
    GameView::InitView(root);
    // The language read here settles the images swapped while the view is built. The vote buttons
    // and the versus and verdict animations ask again when they are shown.
    const bool chinese = Chinese();
    root_bg_ = SeekChild<engine::ui::ImageView>(root, "Image_bg", kUnit, __LINE__);
    // The backdrop gets the scale that fits it to the device's resolution.
    if (root_bg_) FitResolution::SharedFitResolution()->FitNodeResolutionScale(root_bg_);

    vote_panel_ = SeekChild<engine::ui::Layout>(root, "Panel_vote", kUnit, __LINE__);
    vote_board_ = SeekChild<engine::ui::ImageView>(vote_panel_, "Image_bg", kUnit, __LINE__);
    vote_close_ = SeekChild<engine::ui::ImageView>(vote_board_, "Image_close", kUnit, __LINE__);
    upper_screen_ = SeekChild<engine::ui::ImageView>(vote_board_, "Image_screen_up", kUnit, __LINE__);
    lower_screen_ = SeekChild<engine::ui::ImageView>(vote_board_, "Image_screen_down", kUnit, __LINE__);
    upper_vote_ = SeekChild<engine::ui::ImageView>(upper_screen_, "Image_vote", kUnit, __LINE__);
    upper_select_ = SeekChild<engine::ui::ImageView>(upper_vote_, "Image_select", kUnit, __LINE__);
    upper_rate_ = SeekChild<engine::ui::ImageView>(upper_screen_, "Image_rate_bg", kUnit, __LINE__);
    upper_percent_ =
        SeekChild<engine::ui::TextBMFont>(upper_rate_, "BitmapFontLabel_percent", kUnit, __LINE__);
    upper_role_node_ = SeekChild<engine::Node>(upper_screen_, "Node_role", kUnit, __LINE__);
    lower_vote_ = SeekChild<engine::ui::ImageView>(lower_screen_, "Image_vote", kUnit, __LINE__);
    lower_select_ = SeekChild<engine::ui::ImageView>(lower_vote_, "Image_select", kUnit, __LINE__);
    lower_rate_ = SeekChild<engine::ui::ImageView>(lower_screen_, "Image_rate_bg", kUnit, __LINE__);
    lower_percent_ =
        SeekChild<engine::ui::TextBMFont>(lower_rate_, "BitmapFontLabel_percent", kUnit, __LINE__);
    lower_role_node_ = SeekChild<engine::Node>(lower_screen_, "Node_role", kUnit, __LINE__);
    if (chinese) {
        LoadFrame(upper_vote_, "competition_vote_button_liang_votecn.png");
        LoadFrame(lower_vote_, "competition_vote_button_liang_votecn.png");
    }
    vs_ani_.InitAniEventObj(SeekChild<engine::Armature>(vote_board_, "ani_vs", kUnit, __LINE__), true);
    // The node names count from 1: star 0 is CheckBox_star1. One star stands for one pair and is
    // ticked in StepVote.
    for (int i = 0; i < kPairCount; ++i) {
        pair_stars_[i] = SeekChild<engine::ui::CheckBox>(vote_board_, "CheckBox_star" + std::to_string(i + 1),
                                                         kUnit, __LINE__);
    }

    thank_panel_ = SeekChild<engine::ui::Layout>(root, "Panel_thank", kUnit, __LINE__);
    thank_board_.InitObj(SeekChild<engine::ui::ImageView>(thank_panel_, "Image_bg", kUnit, __LINE__), true);
    thank_ok_ = SeekChild<engine::ui::ImageView>(thank_board_.node(), "Image_close", kUnit, __LINE__);
    thank_text_ = SeekChild<engine::ui::ImageView>(thank_board_.node(), "txt", kUnit, __LINE__);
    if (chinese) {
        LoadFrame(thank_ok_, "all_button_ok_cn.png");
        LoadFrame(thank_text_, "competition_participation_zi_cn.png");
    }
    thank_ad_panel_ = SeekChild<engine::ui::Layout>(thank_panel_, "Panel_ad", kUnit, __LINE__);
    // The panel stays hidden; EnterThank uses only its position and size, as the place for the
    // host's advertisement.
    ShowNode(thank_ad_panel_, false);

    judge_panel_ = SeekChild<engine::ui::Layout>(root, "Panel_competition", kUnit, __LINE__);
    // This node holds the result armature from the layout and also becomes the parent of the
    // judge's skeleton added further down.
    engine::Node *lingyang_node =
        SeekChild<engine::Node>(judge_panel_, "Node_judge_lingyang", kUnit, __LINE__);
    auto *result_armature = SeekChild<engine::Armature>(lingyang_node, "ani_result", kUnit, __LINE__);
    join_board_image_ = SeekChild<engine::ui::ImageView>(judge_panel_, "Image_bg", kUnit, __LINE__);
    join_board_.InitObj(join_board_image_, true);
    join_go_ = SeekChild<engine::ui::ImageView>(join_board_image_, "Image_go", kUnit, __LINE__);
    join_text_ = SeekChild<engine::ui::ImageView>(join_board_image_, "txt", kUnit, __LINE__);
    if (chinese) {
        LoadFrame(join_go_, "competition_pingwei_button_go_zhong.png");
        // Unlike the frames set through LoadFrame, this image is loaded by its file path.
        if (join_text_) join_text_->loadTexture("ui/common/msg/competition_pingwe_zi.png");
    }
    if (result_armature) result_ani_.InitAniObj(result_armature, chinese ? kVerdictCn : kVerdict, true);
    judge_ad_panel_ = SeekChild<engine::ui::Layout>(judge_panel_, "Panel_ad", kUnit, __LINE__);
    ShowNode(judge_ad_panel_, false);

    const engine::Vec2 origin(0.0f, 0.0f);
    // The judges are only built here; EnterJoin and EnterJudge start their animations.
    judge_lingyang_.InitSpineObj(Spine()->AddAnimation(kJudgeLingyang, lingyang_node, origin, false), true);
    judge_xiongmao_.InitSpineObj(
        Spine()->AddAnimation(kJudgeXiongmao,
                              SeekChild<engine::Node>(judge_panel_, "Node_judge_xiongmao", kUnit, __LINE__),
                              origin, false),
        true);
    judge_shizi_.InitSpineObj(
        Spine()->AddAnimation(kJudgeShizi,
                              SeekChild<engine::Node>(judge_panel_, "Node_judge_shizi", kUnit, __LINE__),
                              origin, false),
        true);

    result_panel_ = SeekChild<engine::ui::Layout>(root, "Panel_result", kUnit, __LINE__);
    result_board_ = SeekChild<engine::ui::ImageView>(result_panel_, "Image_bg", kUnit, __LINE__);
    result_title_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_title", kUnit, __LINE__);
    if (chinese) LoadFrame(result_title_, "competition_contest_timu_cn.png");
    result_close_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_close", kUnit, __LINE__);
    camera_button_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_camera", kUnit, __LINE__);
    good_button_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_good", kUnit, __LINE__);
    flower_button_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_flower", kUnit, __LINE__);
    shit_button_ = SeekChild<engine::ui::ImageView>(result_board_, "Image_shit", kUnit, __LINE__);
    engine::Node *podium = SeekChild<engine::Node>(result_board_, "Image_board", kUnit, __LINE__);
    // Podium node i has the layout name Node_role followed by i + 1, so podium_nodes_[0] is
    // Node_role1, the one for first place.
    for (int i = 0; i < kPodiumCount; ++i) {
        podium_nodes_[i] =
            SeekChild<engine::Node>(podium, "Node_role" + std::to_string(i + 1), kUnit, __LINE__);
    }
    // The marker is a sibling of the podium nodes. PetOnPodium can therefore set its position from
    // theirs directly, and clearing the children of those nodes does not remove it.
    pet_marker_ = SeekChild<engine::ParticleSystem>(podium, "Particle_cur_role", kUnit, __LINE__);
    shadow_panel_ = SeekChild<engine::ui::Layout>(result_panel_, "Panel_shadow", kUnit, __LINE__);
    play_ani_.InitAniEventObj(SeekChild<engine::Armature>(result_panel_, "ani_play", kUnit, __LINE__), true);

    // Must follow the search for the two role nodes, which become the parents of the skeletons
    // built there.
    InitCompetition();
}

// Builds a skeleton of all four pet types on both halves, eight in total. Later pairs only switch
// which one is visible and change its skin, so no skeleton is created during the votes.
void GameCompetition::InitCompetition() {
    const engine::Vec2 origin(0.0f, 0.0f);
    for (int type = 0; type < 4; ++type) {
        const int idle = RoleAni(type, GameRole::kAniIdle);
        GameAniObject *halves[2] = {&upper_roles_[type], &lower_roles_[type]};
        engine::Node *parents[2] = {upper_role_node_, lower_role_node_};
        for (int half = 0; half < 2; ++half) {
            // Without a parent node there is no skeleton; the object is still initialised, with
            // null, and the failure is reported.
            engine::SkeletonAnimation *skeleton =
                parents[half] ? Spine()->AddAnimationAndPlay(idle, parents[half], origin, true) : nullptr;
            if (!skeleton) GAME_CHECK_FAILED();
            halves[half]->InitSpineObj(skeleton, true);
            halves[half]->GoInitialScale();
            halves[half]->GoScale({kVoteRoleScale, kVoteRoleScale});
        }
    }
}

// Puts the view into its resting state: backdrop and all panels hidden. StartCompetition shows the
// backdrop again, and the stages then open their own panels.
void GameCompetition::RefreshData() {
    GameView::RefreshData();
    ShowNode(root_bg_, false);
    ShowNode(vote_panel_, false);
    ShowNode(thank_panel_, false);
    ShowNode(result_panel_, false);
    ShowNode(judge_panel_, false);
    ShowNode(shadow_panel_, false);
    play_ani_.SetVisible(false);
}

float GameCompetition::ActionEnter() {
    return GameView::ActionEnter();
}

float GameCompetition::ActionExit() {
    return GameView::ActionExit();
}

void GameCompetition::Open() {
    GameView::Open();
    AddTouchListener(
        vote_close_, [this]() { LeaveVote(); }, true, kSoundClick);
    // The judges wait 0.6 s so that the thank board has time to leave the screen before their
    // panel fades in.
    AddTouchListener(
        thank_ok_,
        [this]() {
            ExitThank();
            DelayCall(kJudgeDelay, [this]() { EnterJudge(); });
        },
        true, kSoundClick);
    AddTouchListener(
        join_go_,
        [this]() {
            ExitJoin();
            // The run is remembered so that the pair is not set up if a new contest begins within
            // the 0.6 s.
            const int run = run_;
            DelayCall(kPairSetUpDelay, [this, run]() {
                if (run == run_) RefreshCompetitionInfo();
            });
        },
        [this]() { EnableNode(join_go_, false); }, true, kSoundClick);
    AddTouchListener(
        result_close_, [this]() { CloseResult(); }, true, kSoundClick);
    // The four result buttons share one player and differ only in animation and sound id. The
    // sounds do not follow the animations' order: 112 goes with 24 and 113 with 23.
    AddTouchListener(
        camera_button_, [this]() { PlayResultButton(110, 21); }, true, kSoundClick);
    AddTouchListener(
        good_button_, [this]() { PlayResultButton(111, 22); }, true, kSoundClick);
    AddTouchListener(
        flower_button_, [this]() { PlayResultButton(112, 24); }, true, kSoundClick);
    AddTouchListener(
        shit_button_, [this]() { PlayResultButton(113, 23); }, true, kSoundClick);
    // The halves take the vote as the touch begins, without a button's squash or click.
    engine::ui::ImageView *screens[2] = {upper_screen_, lower_screen_};
    for (int half = 0; half < 2; ++half) {
        if (!screens[half]) continue;
        // Captured by value, since the listener outlives this loop and must keep knowing which
        // half it belongs to.
        const bool upper = half == 0;
        screens[half]->addTouchEventListener(
            [this, upper](engine::Ref *, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::BEGAN) Vote(upper);
            });
    }
}

void GameCompetition::Close() {
    GameView::Close();
}

void GameCompetition::Dispose() {
    GameView::Dispose();
}

void GameCompetition::Reset() {
    GameView::Reset();
}

// ---- start, join and votes -----------------------------------------------------------------------

void GameCompetition::StartCompetition() {
    // The backdrop's visibility is also the sign that a contest is on: IsShowCompetition reads
    // nothing else.
    ShowNode(root_bg_, true);
    EnterJoin();
    // The contestants are drawn while the judges still stand alone, well before Go can ask for the
    // first pair.
    UpdateCompetitionInfo();
    // The frame menu stays away for the whole contest; LeaveVote and ExitResult, the two ways out,
    // bring it back.
    if (FrameMenuView *menu = FrameMenu(__func__, __LINE__)) menu->ExitAllUI(true);
    Sounds()->PlayMusic(kMusicContest);
}

void GameCompetition::UpdateCompetitionInfo() {
    // The two lists are filled separately but read with the same index, so both are prepared for
    // kContestantCount entries. An outfit left empty gives its contestant a score of 0 in
    // ShowContestant.
    contestants_.clear();
    RuntimeInfo::SharedRoleCollection()->GetRandomCompetitionRoles(kContestantCount, contestants_);
    contestant_outfits_.assign(kContestantCount, {});
    RuntimeInfo::SharedPropCollection()->GetRandomCompetitionSkins(kContestantCount, contestant_outfits_);
    for (engine::ui::CheckBox *star : pair_stars_) {
        if (star) star->setSelected(false);
    }
    vote_pair_ = 0;
    good_votes_ = 0;
    vote_stopped_ = false;
    // Raised for each new contest; a delayed step compares the run it captured with this value and
    // drops out when they differ.
    ++run_;
}

// The judges' panel serves two stages, the invitation to join and the verdict, so its fade is
// shared by EnterJoin and EnterJudge.
void GameCompetition::EnterCompetition() {
    if (!judge_panel_) return;
    judge_panel_->setVisible(true);
    Actions()->FadeInNode(judge_panel_, true, kFadeTime, nullptr, true);
}

void GameCompetition::ExitCompetition() {
    if (!judge_panel_) return;
    // The closure takes the panel itself and hides it only after the fade, since hiding it at once
    // would cut the fade off.
    engine::Node *panel = judge_panel_;
    Actions()->FadeOutNode(panel, kFadeTime,
                           engine::CallFunc::create([panel]() { panel->setVisible(false); }), true);
}

void GameCompetition::EnterJoin() {
    EnterCompetition();
    // For 1.5 s the judges are seen alone; the board and its Go button pop in with the delayed
    // call below.
    ShowNode(join_board_image_, false);
    judge_lingyang_.SetVisible(true);
    result_ani_.SetVisible(false);
    judge_lingyang_.PlaySpine(kJudgeLingyang, {}, {}, {}, {}, true);
    judge_xiongmao_.PlaySpine(kJudgeXiongmao, {}, {}, {}, {}, true);
    judge_shizi_.PlaySpine(kJudgeShizi, {}, {}, {}, {}, true);
    DelayCall(kJoinDelay, [this]() {
        Actions()->NodeCuteAppear(join_board_image_, {}, 0.0f, true, false);
        PopInAndPulse(join_go_);
        Sounds()->PlayEffect(kSoundPanelIn);
    });
    // Runs at once, ahead of the delayed pop-in above, so the board is back at its own position
    // before it appears.
    join_board_.GoInitialPos();
}

void GameCompetition::ExitJoin() {
    ExitCompetition();
    Actions()->NodeCuteDisAppear(join_board_image_, {}, kPopDelay, true, false);
    Actions()->NodeCuteDisAppear(join_go_, {}, 0.0f, true, true);
    // Go must not take a second press while it is shrinking, as that would set up the first pair
    // twice.
    EnableNode(join_go_, false);
    Sounds()->PlayEffect(kSoundPanelOut);
}

void GameCompetition::EnterVote() {
    // RefreshCompetitionInfo calls this for every pair. Only the first call finds the panel hidden
    // and pops the board in; for later pairs it returns here and the board stays put.
    if (!vote_panel_ || vote_panel_->isVisible()) return;
    vote_panel_->setVisible(true);
    vs_ani_.SetVisible(false);
    Actions()->NodeCuteAppear(vote_board_, {}, 0.0f, true, false);
    Actions()->NodeCuteAppear(vote_close_, {}, kPopDelay, true, false);
    Sounds()->PlayEffect(kSoundPanelIn);
}

// Shared by the normal end of the votes and by LeaveVote, so it only closes the board and leaves
// the choice of the next stage to its caller.
void GameCompetition::ExitVote() {
    Actions()->NodeCuteDisAppear(vote_close_, {}, 0.0f, true, false);
    engine::Node *panel = vote_panel_;
    Actions()->NodeCuteDisAppear(
        vote_board_, [panel]() { ShowNode(panel, false); }, kPopDelay, true, false);
    Sounds()->PlayEffect(kSoundPanelOut);
    // Puts the saved outfit on the pet in the room, the one whose slots PetOnPodium later copies
    // to the podium.
    EnterDress();
}

// Shows one of the four skeletons of a half and hides the other three. A type outside 0 to 3
// matches none, so the half ends up empty and the caller gets null.
GameAniObject *GameCompetition::ShowVoteRole(const EGameRoleType &type, bool upper) {
    GameAniObject *roles = upper ? upper_roles_ : lower_roles_;
    for (int t = 0; t < 4; ++t) roles[t].SetVisible(t == type);
    if (type < 0 || type > 3) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return &roles[type];
}

// Dresses a contestant on one half, works out the score, spins the half in and returns the score.
// The index is not tested here; RefreshCompetitionInfo checks the pair against the list before
// calling.
int GameCompetition::ShowContestant(int index, bool upper) {
    RoleCollection::RoleDressupInfo &contestant = contestants_[index];
    if (!RuntimeInfo::SharedRoleCollection()->game_role(contestant.role_type)) GAME_CHECK_FAILED();
    GameAniObject *skeleton = ShowVoteRole(contestant.role_type, upper);
    if (skeleton)
        skeleton->PlaySpine(RoleAni(contestant.role_type, GameRole::kAniIdle), {}, {}, {}, {}, true);
    const std::vector<PropCollection::DressupSkinInfo> &outfit = contestant_outfits_[index];
    const int n = static_cast<int>(outfit.size());
    int sum = 0;
    // The suit entry, last, is not worn in the contest; the sum is still divided by every entry.
    for (int k = 0; k + 1 < n; ++k) {
        // The entry's position in the outfit is its slot number. The score is summed even without
        // a skeleton, so a display failure does not change the contest's numbers.
        if (skeleton) outfit[k].RefreshSpineSlotAttachment(skeleton, k);
        sum += outfit[k].score;
    }
    // With scores 80, 70, 90, 60 and 75 and a suit entry, the sum is 375 and n is 6: 62.5 is cut
    // to 62. The value is kept in the contestant because RefreshResult ranks by it after the
    // votes; an empty outfit gives 0.
    contestant.contest_value = n > 0 ? static_cast<int>(static_cast<float>(sum) / static_cast<float>(n)) : 0;
    if (!StaticResTbl::SharedStaticResTbl()->static_res(contestant.dressup_id)) GAME_CHECK_FAILED();
    // The spin starts from scale 0, so the change of pet and skin made above is not seen.
    Spin(upper ? upper_screen_ : lower_screen_, true);
    return contestant.contest_value;
}

// Sets up the pair numbered vote_pair_ and leaves both halves locked until the versus animation
// has finished. It runs once after Go and again from NextPair for each following pair.
void GameCompetition::RefreshCompetitionInfo() {
    EnterVote();
    const int r = vote_pair_;
    // Pair r needs entries 2r and 2r + 1; for r = 2 these are 4 and 5, so the list must hold at
    // least six.
    if (r < 0 || 2 * r + 1 >= static_cast<int>(contestants_.size())) {
        GAME_CHECK_FAILED();
        return;
    }
    const int a = ShowContestant(2 * r, true);
    const int b = ShowContestant(2 * r + 1, false);
    // Two scores of 0 would divide 0 by 0.
    const int u =
        a + b == 0 ? 0 : static_cast<int>(static_cast<float>(a) / static_cast<float>(a + b) * 100.0f);
    // Only the upper share is computed; the lower label takes the rest, so the two add up to 100.
    // Scores 62 and 41 give 60.19, shown as 60 and 40.
    Sounds()->PlayEffect(kSoundPairChange);
    if (upper_percent_) upper_percent_->setString(std::to_string(u));
    if (lower_percent_) lower_percent_->setString(std::to_string(100 - u));
    // The badge follows the rounded-down share: 70 against 69 reads 50 and 50, and the upper half
    // still gets the better badge.
    LoadFrame(upper_rate_, u >= 50 ? kRateBetter : kRateWorse);
    LoadFrame(lower_rate_, u >= 50 ? kRateWorse : kRateBetter);
    // Tag 1 marks a good choice, which Vote counts and the hand tip below points to. On equal
    // scores both halves carry 1, so either vote counts as good.
    if (upper_vote_) upper_vote_->setTag(a >= b ? 1 : 2);
    if (lower_vote_) lower_vote_->setTag(a <= b ? 1 : 2);
    // The marks and shares of the pair before are taken away; the shares would give the answer if
    // they showed before the vote.
    ShowNode(upper_select_, false);
    ShowNode(lower_select_, false);
    ShowNode(upper_rate_, false);
    ShowNode(lower_rate_, false);
    // No vote is taken while the halves spin in and the versus animation plays; its completion
    // unlocks them.
    EnableNode(upper_screen_, false);
    EnableNode(lower_screen_, false);
    const bool chinese = Chinese();
    // The last vote turned one of the two buttons into its passed-over picture, so both are set
    // back to the offered one. The Chinese frame goes on after it, or the general picture would
    // replace it.
    for (engine::ui::ImageView *button : {upper_vote_, lower_vote_}) {
        LoadRes(button, kVoteOffered);
        if (chinese) LoadFrame(button, "competition_vote_button_liang_votecn.png");
    }
    const int run = run_;
    DelayCall(kVersusDelay, [this, run, chinese]() {
        if (!VoteGoesOn(run)) return;
        vs_ani_.SetVisible(true);
        vs_ani_.PlayMovementEventAni(
            chinese ? kVersusCn : kVersus, [this, run](engine::MovementEventType type) {
                // The player can close the board while the animation runs, so the contest is
                // checked once more before the halves are unlocked.
                if (type != engine::MovementEventType::COMPLETE || !VoteGoesOn(run)) return;
                EnableNode(upper_screen_, true);
                EnableNode(lower_screen_, true);
                vs_ani_.SetVisible(false);
                // The hand tip is given on the first pair only.
                if (vote_pair_ != 0) return;
                engine::ui::ImageView *better =
                    upper_vote_ && upper_vote_->getTag() == 1 ? upper_screen_ : lower_screen_;
                FrameMenuView *menu = FrameMenu("operator()", __LINE__);
                // The point (0, 0) relative to the anchor, taken to world space, gives the half's
                // own position on the screen, as the menu does not share its parent.
                if (menu && better)
                    menu->RefreshHandTips(better->convertToWorldSpaceAR(engine::Vec2(0.0f, 0.0f)));
            });
        Sounds()->PlayEffect(kSoundVersus);
    });
}

// Takes the vote for the touched half, dims the other one and starts the chain that leads through
// StepVote to NextPair.
void GameCompetition::Vote(bool upper) {
    engine::ui::ImageView *mine = upper ? upper_vote_ : lower_vote_;
    engine::ui::ImageView *other = upper ? lower_vote_ : upper_vote_;
    engine::ui::ImageView *select = upper ? upper_select_ : lower_select_;
    // Counted at the touch, before any animation, so good_votes_ is complete when the last pair
    // ends.
    if (mine && mine->getTag() == 1) ++good_votes_;
    // Both halves are locked at once, so that a pair takes one vote; the next unlock comes with
    // the next pair's versus animation.
    EnableNode(upper_screen_, false);
    EnableNode(lower_screen_, false);
    LoadRes(other, kVoteNotChosen);
    if (Chinese()) LoadFrame(other, "competition_vote_button_an_votecn.png");
    ShowNode(select, true);
    const int run = run_;
    Actions()->NodeCuteAppear(
        select,
        [this, run]() {
            // Only the run is compared here; StepVote itself tests whether the player has left.
            if (run == run_) StepVote();
        },
        0.0f, true, false);
    Sounds()->PlayEffect(kSoundVote);
}

void GameCompetition::StepVote() {
    // Leaving while the selection mark was popping in ends the chain here, before shares and star
    // appear on a closing board.
    if (vote_stopped_) return;
    for (engine::ui::ImageView *bar : {upper_rate_, lower_rate_}) {
        ShowNode(bar, true);
        Actions()->NodeCuteAppear(bar, {}, 0.0f, true, false);
    }
    Sounds()->PlayEffect(kSoundBars);
    // The range is tested because vote_pair_ indexes the stars, whose number is fixed by the
    // layout.
    if (vote_pair_ >= 0 && vote_pair_ < kPairCount && pair_stars_[vote_pair_]) {
        pair_stars_[vote_pair_]->setSelected(true);
        Actions()->NodeCuteAppear(pair_stars_[vote_pair_], {}, 0.0f, true, false);
    }
    const int run = run_;
    // The shares stay on screen for 2 s before the next pair or the end of the votes.
    DelayCall(kVotedWait, [this, run]() { NextPair(run); });
}

void GameCompetition::NextPair(int run) {
    if (!VoteGoesOn(run)) return;
    // Moves on to the next pair. The count only rises here, after the star of the finished pair
    // was set with the old value.
    ++vote_pair_;
    if (vote_pair_ < kPairCount) {
        // Both halves shrink to nothing first; the following RefreshCompetitionInfo changes the
        // pets while they are out of sight and spins them back in.
        Spin(upper_screen_, false);
        Spin(lower_screen_, false);
        Sounds()->PlayEffect(kSoundPairChange);
        DelayCall(kNextPairDelay, [this, run]() {
            if (VoteGoesOn(run)) RefreshCompetitionInfo();
        });
        return;
    }
    // After the last pair the board closes at 0.5 s and the thank-you follows 0.6 s later. The
    // contest is checked at both points, because the close button still works in between.
    DelayCall(kVoteEndDelay, [this, run]() {
        if (!VoteGoesOn(run)) return;
        ExitVote();
        DelayCall(kThankDelay, [this, run]() {
            if (VoteGoesOn(run)) EnterThank();
        });
    });
}

void GameCompetition::LeaveVote() {
    // Set before anything else, so that pending vote steps find the contest stopped and do not
    // reopen a stage behind the player. No prize follows, since prize_pending_ is raised only in
    // RefreshResult.
    vote_stopped_ = true;
    ExitVote();
    const int run = run_;
    DelayCall(kLeaveDelay, [this, run]() {
        // A contest started meanwhile keeps its backdrop and the frame menu hidden.
        if (run != run_) return;
        // Waits until the board has gone, then undoes what StartCompetition did: backdrop, frame
        // menu and music return to their state outside the contest.
        ShowNode(root_bg_, false);
        if (FrameMenuView *menu = FrameMenu("operator()", __LINE__)) {
            menu->EnterAllUI();
            menu->showBoxGiftBtns();
        }
        Sounds()->PlayMusic(kAudioGameMusic);
    });
}

void GameCompetition::EnterThank() {
    ShowNode(thank_panel_, true);
    // The size must be set before the rectangle is measured below.
    if (thank_ad_panel_) thank_ad_panel_->setContentSize(engine::Size(kThankAdWidth, kThankAdHeight));
    Actions()->NodeCuteAppear(thank_board_.node(), {}, 0.0f, true, false);
    PopInAndPulse(thank_ok_);
    Sounds()->PlayEffect(kSoundPanelIn);
    Host()->ShowPopADBegin(false);
    // Closes the pop advertisement phase opened on the line above, after the board has had 0.6 s
    // to appear.
    DelayCall(kPopAdEndDelay, []() { Host()->ShowPopADEnd(false); });
    engine::Node *board = thank_board_.node();
    if (Host()->HaveNativeAd() && thank_ad_panel_ && board) {
        const engine::Size size = thank_ad_panel_->getContentSize();
        // The host gets world coordinates of the panel's lower left corner, as it knows nothing of
        // the panel's parent.
        const engine::Vec2 corner = thank_ad_panel_->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        // The host writes its own rectangle back.
        engine::Rect rect(corner.x, corner.y, size.width, size.height);
        Host()->ShowNativeAd(rect);
        // Lifts the board clear of the advertisement. With the panel at y 200 and a board 400 high
        // this is 200 + 172.5 + 200 + 50 = 622.5. When both are anchored at their centres, that
        // leaves 50 between the panel's top and the board's bottom.
        board->setPositionY(thank_ad_panel_->getPositionY() + size.height / 2.0f +
                            board->getContentSize().height / 2.0f + kBoardAboveAd);
        if (Host()->IsNativeWithPop()) Host()->HideBannerAD();
    } else {
        // An earlier contest may have lifted the board over an advertisement, so without one it
        // goes back to its own place.
        thank_board_.GoInitialPos();
    }
}

void GameCompetition::ExitThank() {
    Actions()->NodeCuteDisAppear(thank_ok_, {}, 0.0f, true, true);
    // A second press during the hide would start the judges' stage twice.
    EnableNode(thank_ok_, false);
    engine::Node *panel = thank_panel_;
    Actions()->NodeCuteDisAppear(
        thank_board_.node(),
        [panel]() {
            ShowNode(panel, false);
            Host()->HideNativeAd();
        },
        kPopDelay, true, false);
    // Called at once, so the advertisement need not wait for the board's animation; the closure
    // above calls it again when the board is gone.
    Host()->HideNativeAd();
    Sounds()->PlayEffect(kSoundPanelOut);
}

// ---- dressing, judges, podium and prize ----------------------------------------------------------

void GameCompetition::changeslot(int text_id, const std::string &slot) {
    // Puts one text row's image on the pet in the room; it changes the display only and saves
    // nothing.
    PutTextRow(CurrentPetSkeleton(), text_id, slot);
}

// A suit is a run of four text rows from its own id: head at suit, body at suit + 1, left arm at
// suit + 2 and right arm at suit + 3. A winged suit gets the wings image and blank arms, a
// headless one a blank head.
void GameCompetition::DressSuit(engine::SkeletonAnimation *skeleton, int suit) {
    // This also covers -1, nothing saved: the skeleton keeps what its suit slots show.
    if (!skeleton || !IsSuit(suit)) return;
    if (suit == GameSpineSlotMonster::kSuitHeadless) {
        PutImage(skeleton, kSlotSuitHead, "taozhuang_tou_00", kClearImage);
    } else {
        PutTextRow(skeleton, suit, kSlotSuitHead);
    }
    PutTextRow(skeleton, suit + 1, kSlotSuitBody);
    // Suits without wings must blank the wing slot, or the wings of a suit worn before would stay
    // on.
    if (suit != GameSpineSlotMonster::kSuitWinged) {
        PutImage(skeleton, kSlotSuitWings, "taozhuang_chibang_00", kClearImage);
        PutTextRow(skeleton, suit + 2, kSlotSuitLeftArm);
        PutTextRow(skeleton, suit + 3, kSlotSuitRightArm);
        return;
    }
    PutImage(skeleton, kSlotSuitWings, "taozhuang_chibang_00", kWingsImage);
    // The arms keep their attachments' names but show nothing.
    const char *arms[2] = {kSlotSuitLeftArm, kSlotSuitRightArm};
    for (int k = 0; k < 2; ++k) {
        // k picks the row along with the arm: suit + 2 for the left one, suit + 3 for the right. A
        // missing row is reported and the other arm is still done.
        const GameString *row = GameStringTbl::SharedGameStringTbl()->game_string(suit + 2 + k);
        if (!row) {
            GAME_CHECK_FAILED();
            continue;
        }
        PutImage(skeleton, arms[k], row->attachment(), kClearImage);
    }
}

// Dresses the current pet from the saved records, single pieces first and then the suit. Slots
// without a saved value are left alone, not cleared.
void GameCompetition::EnterDress() {
    engine::SkeletonAnimation *skeleton = CurrentPetSkeleton();
    if (!skeleton) return;
    for (int slot = kRecordSkinMaozi; slot <= kRecordSkinShipin; ++slot) {
        const int value = SavedSlot(slot);
        if (value != -1) PutTextRow(skeleton, value, kSlotNames[slot - kRecordSkinMaozi]);
    }
    DressSuit(skeleton, SavedSlot(kRecordSkinTaozhuang));
}

// Shows the same panel as EnterJoin but keeps the join board hidden. The verdict starts 0.6 s
// later, when the panel has faded in.
void GameCompetition::EnterJudge() {
    EnterCompetition();
    ShowNode(join_board_image_, false);
    result_ani_.SetVisible(false);
    judge_lingyang_.SetVisible(true);
    judge_lingyang_.PlaySpine(kJudgeLingyang, {}, {}, {}, {}, true);
    judge_xiongmao_.PlaySpine(kJudgeXiongmao, {}, {}, {}, {}, true);
    judge_shizi_.PlaySpine(kJudgeShizi, {}, {}, {}, {}, true);
    DelayCall(kResultDelay, [this]() {
        result_ani_.SetVisible(true);
        RefreshResult();
        Sounds()->PlayEffect(kSoundPanelIn);
    });
}

// Called at the verdict's last event; it only fades the panel, and OnVerdictEvent opens the result
// board afterwards.
void GameCompetition::ExitJudge() {
    ExitCompetition();
    Sounds()->PlayEffect(kSoundPanelOut);
}

// Settles the whole podium before the verdict animation starts: the best three contestants, the
// pet's own place and the node for each. The animation's events then only put the figures in
// place.
void GameCompetition::RefreshResult() {
    // -1 marks a place nobody holds; the loops below and ContestantOnPodium test for it.
    std::fill(std::begin(top_three_), std::end(top_three_), -1);
    GameRole *pet = CurrentPet();
    const int pet_type = pet ? static_cast<int>(pet->role_type()) : -1;
    if (!pet) GAME_CHECK_FAILED();
    const int count = static_cast<int>(contestants_.size());
    for (int i = 0; i < count; ++i) {
        // The player's own pet takes a podium node itself, so contestants of its type stay out.
        // Without a pet the type is -1, which matches none of them.
        if (contestants_[i].role_type == pet_type) continue;
        const int score = contestants_[i].contest_value;
        // Walks past the places whose score is at least as high, so the earlier contestant keeps
        // the better place on a tie. Scores 50, 70 and 60 of three different types end as indices
        // 1, 2, 0.
        int j = 0;
        while (j < 3 && top_three_[j] != -1 && contestants_[top_three_[j]].contest_value >= score) ++j;
        if (j == 3) continue;
        // Moves the lower places down from the end, so that none is overwritten before it is
        // copied; the last one falls out.
        for (int k = 2; k > j; --k) top_three_[k] = top_three_[k - 1];
        top_three_[j] = i;
        // A pet type may hold only one place. If scores 60 and 50 come in this order from the same
        // type, the second is entered at place 1, found to repeat the first, and place 1 becomes
        // empty again.
        for (int k = 0; k < 3; ++k) {
            if (k != j && top_three_[k] != -1 &&
                contestants_[top_three_[k]].role_type == contestants_[i].role_type) {
                top_three_[j] = -1;
                break;
            }
        }
    }
    // An empty third place goes to the last contestant in the list whose type is neither the pet's
    // nor already placed, whatever the score.
    if (top_three_[2] == -1) {
        for (int k = count - 1; k >= 0; --k) {
            const int type = contestants_[k].role_type;
            bool taken = type == pet_type;
            for (int p = 0; p < 2; ++p) {
                if (top_three_[p] != -1 && contestants_[top_three_[p]].role_type == type) taken = true;
            }
            if (!taken) {
                top_three_[2] = k;
                break;
            }
        }
    }
    // place_ counts from 0 for the winner. No good vote gives 3, one or two draw between 2 and 3,
    // three or four between 1 and 2, and five or more give 0. Three good votes thus bring second
    // or third place once CloseResult adds 1.
    if (good_votes_ <= 0) {
        place_ = 3;
    } else if (good_votes_ <= 2) {
        place_ = engine::Random::uniformInt(2, 3);
    } else if (good_votes_ <= 4) {
        place_ = engine::Random::uniformInt(1, 2);
    } else {
        place_ = 0;
    }
    // The contestants stand on the three podium nodes the pet leaves, whichever event comes first.
    for (int node = 0, k = 0; node < kPodiumCount; ++node) {
        // For place_ 1 the contestants get podium nodes 0, 2 and 3 in this order, and the best of
        // them stands on the first.
        if (node != place_) place_nodes_[k++] = podium_nodes_[node];
    }
    for (engine::Node *node : podium_nodes_) {
        // Figures of an earlier contest would otherwise remain under the new ones.
        if (node) node->removeAllChildren();
    }
    // One prize is owed for this verdict; CloseResult clears the flag when it gives it.
    prize_pending_ = true;
    result_ani_.PlayFrameEventAni(Chinese() ? kVerdictCn : kVerdict,
                                  [this](const std::string &name) { OnVerdictEvent(name); });
    Sounds()->PlayEffect(kSoundVerdict);
}

void GameCompetition::OnVerdictEvent(const std::string &event_name) {
    // Turns the event name into its table id and acts on 23 to 27; other events pass without
    // effect.
    const int id = FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name);
    if (id == kEventPet) {
        PetOnPodium();
    } else if (id >= kEventPlace0 && id <= kEventPlace2) {
        ContestantOnPodium(id - kEventPlace0);
    } else if (id == kEventVerdictEnd) {
        // The judges leave first; the result board comes 0.6 s later.
        ExitJudge();
        DelayCall(kResultDelay, [this]() { EnterResult(); });
    }
}

void GameCompetition::PetOnPodium() {
    // place_ is tested before it indexes the nodes.
    engine::Node *node = place_ >= 0 && place_ < kPodiumCount ? podium_nodes_[place_] : nullptr;
    GameRole *pet = CurrentPet();
    if (!node || !pet) {
        GAME_CHECK_FAILED();
        return;
    }
    const int idle = RoleAni(pet->role_type(), GameRole::kAniIdle);
    engine::SkeletonAnimation *skeleton = Spine()->AddAnimation(idle, node, engine::Vec2(0.0f, 0.0f), true);
    if (!skeleton) {
        GAME_CHECK_FAILED();
        return;
    }
    // RoleLoopAni takes the skeleton from podium_role_, so this has to come first.
    podium_role_.InitSpineObj(skeleton, false);
    RoleLoopAni();
    // The marker floats 30 above the pet's node, whichever place the pet has won.
    if (pet_marker_)
        pet_marker_->setPosition(engine::Vec2(node->getPositionX(), node->getPositionY() + kMarkerAbove));
    engine::SkeletonAnimation *room_pet = pet->spine_ani();
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    for (int type = kFirstSlotMonster; type <= kLastSlotMonster; ++type) {
        // The cast gives null for a monster of another class, and such a target is reported and
        // passed over.
        auto *slot =
            dynamic_cast<GameSpineSlotMonster *>(monsters->game_monster(static_cast<EGameMonsterType>(type)));
        // A target that names no slot has nothing to copy.
        if (!slot || !room_pet || slot->slot_name().empty()) {
            GAME_CHECK_FAILED();
            continue;
        }
        // The podium pet is a new, undressed skeleton, so it takes the five pieces from the pet in
        // the room. The suit follows from the saved record, as its slots are not among these.
        Spine()->CopySlotSkin(skeleton, room_pet, slot->slot_name());
    }
    DressSuit(skeleton, SavedSlot(kRecordSkinTaozhuang));
}

// Plays idle and rest mixed and starts itself again when the round ends, so the pet keeps moving
// while the board is open.
void GameCompetition::RoleLoopAni() {
    engine::SkeletonAnimation *skeleton = podium_role_.spine_ani();
    GameRole *pet = CurrentPet();
    if (!skeleton || !pet) return;
    const int type = pet->role_type();
    podium_role_.PlayMixSpine(RoleAni(type, GameRole::kAniIdle), RoleAni(type, GameRole::kAniRest), true,
                              kRestAfter, false, {}, {},
                              [this, skeleton](int, int) {
                                  // Started from an action on the podium skeleton, so the loop
                                  // ends with it and never replaces the listener that is running.
                                  skeleton->runAction(engine::CallFunc::create([this, skeleton]() {
                                      // A later contest may have put another skeleton into
                                      // podium_role_; then this older loop stops and does not
                                      // drive the new one.
                                      if (podium_role_.spine_ani() == skeleton) RoleLoopAni();
                                  }));
                              },
                              {});
}

// Finds someone for a place left empty: the first contestant whose type is neither the pet's nor
// held by another place. The place being filled is not compared with itself. -1 means that nobody
// fits.
int GameCompetition::FallbackContestant(int place_index) const {
    GameRole *pet = CurrentPet();
    const int pet_type = pet ? static_cast<int>(pet->role_type()) : -1;
    for (int i = 0; i < static_cast<int>(contestants_.size()); ++i) {
        const int type = contestants_[i].role_type;
        bool excluded = type == pet_type;
        for (int k = 0; k < 3; ++k) {
            if (k != place_index && top_three_[k] != -1 && contestants_[top_three_[k]].role_type == type)
                excluded = true;
        }
        if (!excluded) return i;
    }
    return -1;
}

void GameCompetition::ContestantOnPodium(int place_index) {
    // The substitute is written back, so that the next empty place sees this type as taken and the
    // same pet does not appear twice.
    if (top_three_[place_index] == -1) top_three_[place_index] = FallbackContestant(place_index);
    const int index = top_three_[place_index];
    engine::Node *node = place_nodes_[place_index];
    // With nobody to show, or without a node, the place stays empty and the verdict goes on.
    if (index == -1 || !node) {
        GAME_CHECK_FAILED();
        return;
    }
    const int type = contestants_[index].role_type;
    engine::SkeletonAnimation *skeleton =
        Spine()->AddAnimationAndPlay(RoleAni(type, GameRole::kAniIdle), node, engine::Vec2(0.0f, 0.0f), true);
    if (!skeleton) {
        GAME_CHECK_FAILED();
        return;
    }
    const std::vector<PropCollection::DressupSkinInfo> &outfit = contestant_outfits_[index];
    // As in the votes, the last entry, the suit, is left off, so the contestant looks the same as
    // on the vote board.
    for (int k = 0; k + 1 < static_cast<int>(outfit.size()); ++k)
        outfit[k].RefreshSpineSlotAttachment(skeleton, k);
}

void GameCompetition::EnterResult() {
    ShowNode(result_panel_, true);
    // CloseResult disabled the button at the end of the previous contest.
    EnableNode(result_close_, true);
    Actions()->NodeCuteAppear(result_board_, {}, 0.0f, true, false);
    Actions()->NodeCuteAppear(result_title_, {}, kPopDelay, true, false);
    for (engine::ui::ImageView *button : {camera_button_, good_button_, flower_button_, shit_button_}) {
        // Board, title and buttons come in one after another, at 0, 0.1 and 0.2 s.
        Actions()->NodeCuteAppear(button, {}, kButtonsDelay, true, false);
    }
    Sounds()->PlayEffect(kSoundPanelIn);
    Host()->ShowPopADBegin(false);
    // Both sounds play together 0.5 s after the board appears, and the pop advertisement phase
    // opened above ends with them.
    DelayCall(kResultSoundDelay, []() {
        Sounds()->PlayEffect(kSoundResult1);
        Sounds()->PlayEffect(kSoundResult2);
        Host()->ShowPopADEnd(false);
    });
}

// The four buttons share play_ani_, so they are locked and unlocked together.
void GameCompetition::SetResultButtonsEnabled(bool enabled) {
    for (engine::ui::ImageView *button : {camera_button_, good_button_, flower_button_, shit_button_}) {
        EnableNode(button, enabled);
    }
}

// Plays one animation over the board with the buttons locked, since a second press would restart
// the shared animation. Completion unlocks them and hides the animation.
void GameCompetition::PlayResultButton(int ani_id, int sound) {
    SetResultButtonsEnabled(false);
    play_ani_.SetVisible(true);
    const bool played = play_ani_.PlayMovementEventAni(ani_id, [this](engine::MovementEventType type) {
        if (type != engine::MovementEventType::COMPLETE) return;
        SetResultButtonsEnabled(true);
        play_ani_.SetVisible(false);
    });
    // An animation that cannot play never completes: the buttons come back at once.
    if (!played) {
        GAME_CHECK_FAILED();
        SetResultButtonsEnabled(true);
        play_ani_.SetVisible(false);
    }
    Sounds()->PlayEffect(sound);
}

void GameCompetition::ExitResult() {
    for (engine::ui::ImageView *node :
         {camera_button_, good_button_, flower_button_, shit_button_, result_title_}) {
        Actions()->NodeCuteDisAppear(node, {}, 0.0f, true, false);
    }
    // The closure needs only these two nodes, so it takes them instead of the view.
    engine::Node *panel = result_panel_;
    engine::Node *backdrop = root_bg_;
    Actions()->NodeCuteDisAppear(
        result_board_,
        [panel, backdrop]() {
            ShowNode(panel, false);
            // From here on IsShowCompetition answers false; the contest counts as running until
            // the board has left the screen.
            ShowNode(backdrop, false);
            if (FrameMenuView *menu = FrameMenu("operator()", __LINE__)) {
                menu->EnterAllUI();
                menu->showBoxGiftBtns();
            }
        },
        kPopDelay, true, false);
    Sounds()->PlayEffect(kSoundPanelOut);
}

void GameCompetition::CloseResult() {
    // Closing twice would play the exit twice. EnterResult enables the button again.
    EnableNode(result_close_, false);
    ExitResult();
    Sounds()->PlayMusic(kAudioGameMusic);
    // The prize is given once per verdict: the flag is cleared before the delayed calls are set
    // up.
    if (!prize_pending_) return;
    prize_pending_ = false;
    // Places are paid from 1, so place_ 0 becomes 1. The number is copied into the closure, so a
    // contest started within the delay cannot change it.
    const int place = place_ + 1;
    DelayCall(kProgressDelay,
              [place]() { RuntimeInfo::SharedEconomyManager()->AddUserProgressForCompetition(place); });
    // The jigsaw piece comes 1.5 s after the progress, which leaves the first reward time to show.
    DelayCall(kJigsawDelay, []() {
        if (FrameMenuView *menu = FrameMenu("operator()", __LINE__)) menu->GetOneJigsawForCompetition();
    });
}

// A camera flash: the shadow panel fades in for 0.1 s, the sound plays at full cover, and it fades
// out for another 0.1 s. The camera button is locked until the sequence ends.
void GameCompetition::TakePhoto() {
    if (!shadow_panel_) return;
    shadow_panel_->setVisible(true);
    EnableNode(camera_button_, false);
    // Drops a flash still under way; its closing step goes with it, and the new sequence hides the
    // panel and unlocks the camera instead.
    shadow_panel_->stopAllActions();
    shadow_panel_->setOpacity(0);
    engine::Node *shadow = shadow_panel_;
    engine::ui::ImageView *camera = camera_button_;
    shadow_panel_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFlashTime),
         engine::CallFunc::create([]() { Sounds()->PlayEffect(kSoundFlash); }),
         engine::FadeOut::create(kFlashTime), engine::CallFunc::create([shadow, camera]() {
             shadow->setVisible(false);
             EnableNode(camera, true);
         })}));
}

bool GameCompetition::IsShowCompetition() const {
    // Also false when the layout had no backdrop.
    return root_bg_ && root_bg_->isVisible();
}

engine::Node *GameCompetition::thank_panel() const {
    return thank_panel_;
}
