// The care tools on the shipped data, played through the harness one after the other in their order:
// each is picked up, dragged round each of its targets until they are clear, and opens the next; the
// eye drops, tweezers and nail clippers open their close-ups instead, each once the one before is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Static/StaticHandlerProp.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/GameObject/EGameObjectType.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "support/PetStage.h"
#include "support/SamplePlayStage.h"

namespace {

// Dragged round one target at most this long before the test gives up on it.
constexpr int kFramesPerTarget = 600;

int State(GameLivelyProp *tool) {
    return tool->fsm()->current_state_id();
}

// The close-up a tool's row opens (ear, eye, nail events), by its panel; null for a dragged tool.
const char *CloseUpPanel(GameLivelyProp *tool) {
    const StaticHandlerProp *handler = tool->static_handler_prop();
    if (!handler) return nullptr;
    if (handler->ExistEventId(149)) return "Panel_xierduo";
    if (handler->ExistEventId(150)) return "Panel_yanyaoshui";
    if (handler->ExistEventId(151)) return "Panel_jianzhijia";
    return nullptr;
}

TEST(CareToolChain, EveryShippedToolClearsItsTargetsAndOpensTheNextUpToTheLast) {
    SamplePlayStage stage;
    ASSERT_TRUE(stage.Build()) << stage.failure();
    std::vector<GameLivelyProp *> order = stage.tools();
    std::sort(order.begin(), order.end(), [](GameLivelyProp *a, GameLivelyProp *b) {
        return a->static_prop()->order() < b->static_prop()->order();
    });
    ASSERT_FALSE(order.empty());
    for (size_t i = 0; i < order.size(); ++i) {
        GameLivelyProp *tool = order[i];
        SCOPED_TRACE("tool " + std::to_string(tool->prop_type() + 1));
        ASSERT_EQ(State(tool), GamePositiveObject::kStateActive) << "the tool is open";
        if (const char *panel = CloseUpPanel(tool)) {
            stage.PickUp(tool);
            EXPECT_NE(State(tool), GamePositiveObject::kStateControl) << "a close-up tool is not dragged";
            View *menu = ViewManager::SharedLayoutManager()->GetLayout(kViewGameMenu);
            ASSERT_NE(menu, nullptr);
            engine::Node *close_up = engine::Harness::findIn(menu->ui(), panel);
            ASSERT_NE(close_up, nullptr) << panel;
            EXPECT_TRUE(close_up->isVisible()) << panel;
            EXPECT_TRUE(tool->prop_info()->used());
            stage.PutDown();
            stage.harness().step(2);
            continue;
        }
        stage.PickUp(tool);
        ASSERT_EQ(State(tool), GamePositiveObject::kStateControl);
        std::vector<int> targets;
        tool->static_prop()->GetTargets(kGameObjectMonster, targets);
        ASSERT_FALSE(targets.empty());
        int frame = 0;
        for (int id : targets) {
            GameMonster *monster = pet_stage::Monster(id - 1);
            ASSERT_NE(monster, nullptr) << "monster " << id;
            for (int n = 0; n < kFramesPerTarget && !tool->GetTargetInfo(kGameObjectMonster, id)->done; ++n) {
                const engine::Rect area = monster->GetObjAreaInWorld();
                // Rubbing: round the target, then off it for a moment (a bath puff counts a spot again
                // only after it has left it).
                const engine::Vec2 middle(area.getMidX(), area.getMidY());
                stage.MoveRound((n / 40) % 2 ? middle + engine::Vec2(260.0f, 0.0f) : middle, frame++);
            }
            EXPECT_TRUE(tool->GetTargetInfo(kGameObjectMonster, id)->done) << "monster " << id;
        }
        EXPECT_TRUE(tool->IsTargetsAllClear());
        // It glides home by itself; the finger lets go once it is there.
        stage.harness().advance(2.0);
        stage.PutDown();
        stage.harness().step(2);
        EXPECT_TRUE(tool->complete());
        if (i + 1 < order.size()) {
            EXPECT_EQ(tool->prop_info()->next_open(), order[i + 1]->static_prop()->order());
        }
    }
    EXPECT_EQ(order.back()->prop_type(), kPropNailClippers) << "the chain runs to the last tool";
}

}  // namespace
