#pragma once
// A launched game world on a test's own tables, on a running game screen, with the recording shells
// of the views the world talks to (message box, frame menu, unlock panel, reward pop-up, tool menu,
// room stage) built as the live views through the view manager, and pet 0 chosen. A test writes the
// tables it is about with files_ before Launch.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/Play/RewardView.h"
#include "Implementary/Screen/Play/ShopView.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "support/MsgBoxFixture.h"
#include "support/ViewFiles.h"

class WorldShellsFixture : public GameFixture {
protected:
    WorldShellsFixture() {
        files_.WriteGameData();
        ViewFiles().Write(files_);
    }

    // The reminder texts every launch reads, then the test's rows (a JSON array's inside).
    static std::string TextRows(const std::string &rows) {
        std::string text = FixtureFiles::ReminderTextsJson();
        text = text.substr(0, text.rfind(']'));
        return text + (rows.empty() ? "" : ",\n" + rows) + "]\n";
    }

    void Launch() {
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        GlobalSchedule::Start(0.0f, 0.0f);
        screen_ = GameScreen::Create(5);
        engine::Director::getInstance()->runWithScene(screen_);
        harness_.step(1);

        msg_box_ = OpenMsgBox();
        // The input lock's panel, above the other views.
        View *lock = ViewManager::SharedLayoutManager()->AddLayout(kViewGameLock);
        screen_->addChild(lock->ui(), lock->zorder());
        frame_menu_ = Register<FrameMenuView>(FrameMenuView::kViewId);
        // On the screen, so its flights and fades play.
        if (frame_menu_) screen_->addChild(frame_menu_->root(), ViewManager::ViewZOrder(kViewFrameMenu));
        shop_ = Register<ShopView>(ShopView::kViewId);
        reward_ = Register<RewardView>(RewardView::kViewId);
        // The celebration and the pop-up play on the screen, as the screens open them.
        for (EViewId id : {kViewShop, kViewReward}) {
            View *view = ViewManager::SharedLayoutManager()->GetLayout(id);
            screen_->addChild(view->ui(), view->zorder());
            view->logic()->RefreshData();
        }
        tool_menu_ = Register<GameMenu>(GameMenu::kViewId);
        // The pet is chosen before the room stage builds on it.
        pet_ = RuntimeInfo::SharedRoleCollection()->game_roles().at(0);
        RuntimeInfo::SharedRoleCollection()->cur_game_role_ = pet_;
        stage_ = Register<GameContent>(GameContent::kViewId);
    }

    template <typename T>
    static T *Register(int view_id) {
        View *view = ViewManager::SharedLayoutManager()->AddLayout(static_cast<EViewId>(view_id));
        return view ? view->logic_cast<T>() : nullptr;
    }

    // The image the unlock panel shows; "" while the panel is hidden.
    std::string UnlockIcon() const {
        engine::Node *panel = harness_.find("Panel_unlock");
        auto *icon = dynamic_cast<engine::ui::ImageView *>(harness_.find("Panel_unlock/Image_icon"));
        if (!panel || !panel->isVisible() || !icon) return "";
        return icon->getRenderFile().file;
    }
    // Taps the shown icon, then lets the close's fade and a burst's wait run out.
    void CloseUnlock() { CloseUnlockPanel(harness_); }
    // Where the unlock burst stands in the world, once it has played.
    bool BurstPlayed(engine::Vec2 *world) const {
        engine::Node *burst = harness_.find("Particle_unlock");
        if (!burst || !burst->isVisible()) return false;
        *world = burst->getParent()->convertToWorldSpace(burst->getPosition());
        return true;
    }
    // The coins on the reward pop-up's image; "" while no reward shows.
    std::string RewardCoins() const {
        engine::Node *pos = harness_.find("Panel_pos");
        if (!reward_ || !reward_->IsRewardShow() || !pos) return "";
        engine::Node *label = engine::ui::Helper::seekNodeByName(pos, "coin");
        if (auto *bmf = dynamic_cast<engine::ui::TextBMFont *>(label)) return bmf->getString();
        if (auto *text = dynamic_cast<engine::ui::Text *>(label)) return text->getString();
        return "?";
    }

    static size_t Count(const std::string &text) { return GameLines(text).size(); }
    static EconomyList *economy() { return UserInfo::SharedUserInfo()->GetEconomyList(); }

    GameScreen *screen_ = nullptr;
    MsgBoxView *msg_box_ = nullptr;
    FrameMenuView *frame_menu_ = nullptr;
    ShopView *shop_ = nullptr;
    RewardView *reward_ = nullptr;
    GameMenu *tool_menu_ = nullptr;
    GameContent *stage_ = nullptr;
    GameRole *pet_ = nullptr;
};
