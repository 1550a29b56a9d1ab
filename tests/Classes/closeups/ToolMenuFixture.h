#pragma once
// The tool menu built from its shipped layout on a running play screen, with the tables, sheets and
// armatures of a copy of the shipped data set (which a test may patch first), the lock, background and
// room-stage views live beside it and the first pet chosen. lrand48 answers from a script (99 once it runs
// out: no pop-up moment, the first candidate); sounds and host calls are recorded.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameAudioManager.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/AudioTbl.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"

class ToolMenuFixture : public ::testing::Test {
protected:
    ToolMenuFixture() { ResetGameState(); }

    ~ToolMenuFixture() override {
        engine::Random::setRand48Source(nullptr);
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedGoodCollection()->GoodsClear();
        ResetGameState();
    }

    // A test's changes to its copy of the shipped data, before the launch reads it.
    virtual void PatchData() {}

    // In the copy: the text replaced once (it must be there), or rows added to a table.
    void Replace(const std::string &file, const std::string &from, const std::string &to) {
        std::string text = Read(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        harness_.writeResource(file, text);
    }
    void AppendRows(const std::string &file, const std::string &rows) {
        std::string text = Read(file);
        text = text.substr(0, text.rfind(']'));
        harness_.writeResource(file, text + ",\n" + rows + "]\n");
    }
    std::string Read(const std::string &file) const {
        std::ifstream in(harness_.resourceDir() + "/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void SetUp() override {
        std::filesystem::copy(
            PET_RESOURCES_DIR, harness_.resourceDir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        PatchData();
        if (HasFatalFailure()) return;
        engine::FileUtils *files = engine::FileUtils::getInstance();
        for (const char *path : {"ui", "ani", "data", "ui/bg640x960"}) files->addSearchPath(path);
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        for (const char *sheet : {"common.plist", "gamemenu.plist", "closeups.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        }
        for (const char *armatures : {"ani/tools.json", "ani/goods.json", "ani/closeups.json"}) {
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armatures))
                << armatures;
        }
        engine::Random::setRand48Source([this]() {
            if (draws_.empty()) return 99L;
            const long value = draws_.front();
            draws_.pop_front();
            return value;
        });
        GlobalSchedule::Start(0.0f, 0.0f);
        screen_ = GameScreen::Create(5);
        engine::Director::getInstance()->runWithScene(screen_);
        harness_.step();
        RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
        ASSERT_FALSE(roles->game_roles().empty());
        roles->cur_game_role_ = roles->game_roles()[0];
        // The pet selection's choice, which the room stage binds to its skeleton.
        roles->cur_game_role_->InitRole(kGameRole0);
        for (EViewId id : {kViewGameLock, kViewBackground, kViewGameContent}) Show(id);
        View *menu = Show(kViewGameMenu);
        ASSERT_NE(menu, nullptr);
        menu_ = menu->logic_cast<GameMenu>();
        ASSERT_NE(menu_, nullptr);
        menu_->RefreshData();
        menu_->Open();
        harness_.step();
    }

    View *Show(EViewId id) {
        View *view = ViewManager::SharedLayoutManager()->AddLayout(id);
        if (view)
            screen_->game_layer() ? screen_->game_layer()->addChild(view->ui(), view->zorder())
                                  : screen_->addChild(view->ui(), view->zorder());
        return view;
    }

    // The pet's need redrawn until it is the mission; answers whether it came.
    bool ShowNeed(int mission) {
        NeedsCollection *needs = RuntimeInfo::SharedNeedsCollection();
        for (int draw = 0; draw < 500 && needs->cur_need() != mission; ++draw) {
            needs->NeedEnd();
            needs->NeedStart();
        }
        return needs->cur_need() == mission && needs->need_active();
    }

    // The next lrand48 answers.
    void Draws(std::initializer_list<long> values) { draws_.insert(draws_.end(), values); }

    engine::Node *Find(const std::string &path) const { return engine::Harness::findIn(menu_->root(), path); }
    engine::ui::Widget *Widget(const std::string &path) const {
        return dynamic_cast<engine::ui::Widget *>(Find(path));
    }
    static engine::Vec2 Centre(engine::Node *node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }

    size_t Sounds(int audio_id) const {
        const Audio *row = AudioTbl::SharedAudioTbl()->audio(audio_id);
        return row ? harness_.sounds()->countStarts(row->GetFullFilePath()) : 0;
    }
    size_t HostCalls(const std::string &name) {
        size_t count = 0;
        for (const engine::HostCall &call : harness_.host().calls()) count += call.name == name;
        return count;
    }

    engine::Harness harness_;
    std::deque<long> draws_;
    GameScreen *screen_ = nullptr;
    GameMenu *menu_ = nullptr;
};
