#include "ContestStage.h"

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameCompetition.h"
#include "Implementary/Screen/Play/Game/GamePhotography.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/PetStage.h"

namespace {

engine::Node *Live(EViewId id, engine::Scene *scene) {
    View *view = ViewManager::SharedLayoutManager()->AddLayout(id);
    if (!view || !view->ui()) return nullptr;
    if (!view->ui()->getParent()) scene->addChild(view->ui(), view->zorder());
    view->logic()->RefreshData();
    view->logic()->Open();
    return view->ui();
}

}  // namespace

ContestStage::ContestStage() : harness_(PET_RESOURCES_DIR) {
    ResetGameState();
    engine::FileUtils *files = engine::FileUtils::getInstance();
    for (const char *path : {"ui", "ani", "data", "ui/bg640x960"}) files->addSearchPath(path);
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
    EXPECT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    EXPECT_TRUE(UserInfo::SharedUserInfo()->Initialize());
    for (const char *sheet : {"common.plist", "contest.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    engine::Random::setUniformIntSource([this](int min, int max) {
        if (min == 0 && max == 3) return 0;  // the contest entry's dress-up id, 200
        if (min == 0) {
            // A skin draw of GetRandomCompetitionSkins: pairs of contestants, props 10 to 15.
            const int within = skin_draws_ % 12;
            const int contestant = 2 * (skin_draws_ / 12 % 6) + within % 2;
            const int prop = within / 2;
            ++skin_draws_;
            const int pieces = pieces_ ? pieces_(contestant) : 5;
            return prop < pieces ? 1 : 0;
        }
        return place_draw_ < min ? min : place_draw_ > max ? max : place_draw_;
    });
    // The play screen, with no views of its own to open: the test puts them on it.
    scene_ = GameScreen::Create(5);
    engine::Director::getInstance()->runWithScene(scene_);
    harness_.step();
    GlobalSchedule::Start(0.0f, 0.0f);

    RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
    GameRole *pet = roles->game_roles()[0];
    engine::SkeletonAnimation *skeleton = pet->CreateSpineAni(kGameRole0, scene_, true);
    EXPECT_NE(skeleton, nullptr);
    roles->cur_game_role_ = pet;
    // The wardrobe's slot targets on the pet, as the room stage binds them.
    pet_stage::BindMonsters(skeleton);
    Live(kViewBackground, scene_);
    Live(kViewFrameMenu, scene_);
    Live(kViewMsgBox, scene_);
    // What the neighbouring views report on the shipped data is theirs; the frame menu builds its
    // gift box at its first showing.
    ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(kViewFrameMenu)->showBoxGiftBtns();
    baseline_checks_ = Lines(" function:");
    Live(kViewGameCompetition, scene_);
    Live(kViewGamePhotography, scene_);
    contest_ = ViewManager::SharedLayoutManager()->logic_cast<GameCompetition>(kViewGameCompetition);
    picker_ = ViewManager::SharedLayoutManager()->logic_cast<GamePhotography>(kViewGamePhotography);
    harness_.step();
}

ContestStage::~ContestStage() {
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ = nullptr;
    ResetGameState();
}

engine::Node *ContestStage::ContestNode(const std::string &path) const {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewGameCompetition);
    return view && view->ui() ? engine::Harness::findIn(view->ui(), path) : nullptr;
}

engine::Node *ContestStage::PickerNode(const std::string &path) const {
    View *view = ViewManager::SharedLayoutManager()->GetLayout(kViewGamePhotography);
    return view && view->ui() ? engine::Harness::findIn(view->ui(), path) : nullptr;
}

void ContestStage::Tap(engine::Node *node) {
    auto *widget = dynamic_cast<engine::ui::Widget *>(node);
    ASSERT_NE(widget, nullptr);
    for (int frame = 0; frame < 180 && !(widget->isEnabled() && widget->isVisible()); ++frame)
        harness_.step();
    const engine::Size &size = widget->getContentSize();
    harness_.tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
}

void ContestStage::Join() {
    contest_->StartCompetition();
    // The join board pops in 1.5 s after the start, the button 0.1 s later.
    harness_.advance(2.5);
    Tap(ContestNode("Panel_competition/Image_go"));
}

void ContestStage::VoteFor(bool upper) {
    auto *screen =
        dynamic_cast<engine::ui::Widget *>(ContestNode(upper ? "Image_screen_up" : "Image_screen_down"));
    ASSERT_NE(screen, nullptr);
    for (int frame = 0; frame < 180 && !screen->isEnabled(); ++frame) harness_.step();
    ASSERT_TRUE(screen->isEnabled());
    const engine::Size &size = screen->getContentSize();
    const engine::Vec2 middle =
        screen->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    harness_.touchDown(middle);
    harness_.touchUp(middle);
}

void ContestStage::VoteAll(int good_votes) {
    harness_.advance(1.0);
    auto *screen = dynamic_cast<engine::ui::Widget *>(ContestNode("Image_screen_up"));
    for (int pair = 0; pair < GameCompetition::kPairCount; ++pair) {
        // The pair's set-up and its versus animation, which enables the screens.
        engine::Node *panel = ContestNode("Panel_vote");
        engine::Node *versus = ContestNode("Panel_vote/ani_vs");
        for (int frame = 0;
             frame < 360 && !(panel->isVisible() && !versus->isVisible() && screen->isEnabled()); ++frame)
            harness_.step();
        const bool upper_better = ContestNode("Image_screen_up/Image_vote")->getTag() == 1;
        VoteFor(pair < good_votes ? upper_better : !upper_better);
        // The chosen mark pops in, then 2 s: the spin-out or the vote's end.
        harness_.advance(2.7);
    }
}

size_t ContestStage::FailedChecks() const {
    // Without the tool menu the wardrobe's cells are not bound to their targets, so every outfit
    // piece a contestant wears reports that; and the frame menu finds no unlock panel for the jigsaw
    // piece here. None of it is about the views under test.
    return Lines(" function:") - baseline_checks_ - Lines("GameObject/Prop/GameCellsProp function:") -
           Lines("Menu/FrameMenuViewGifts function:UnlockPanel");
}

size_t ContestStage::Lines(const std::string &text) {
    size_t count = 0;
    for (const engine::LogEntry &entry : engine::Log::entries())
        count += entry.tag == kGameLogTag && entry.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

size_t ContestStage::Sounds(const std::string &file) const {
    size_t count = 0;
    for (const engine::AudioCall &call : harness_.sounds()->starts())
        count += call.file.find("/" + file + ".ogg") != std::string::npos ? 1 : 0;
    return count;
}
