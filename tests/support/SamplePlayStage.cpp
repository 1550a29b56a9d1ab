/*
 * Sets up a playable room on the shipped data and drives one finger through it. Build goes from
 * tables and saved state to views, scene, pet, monsters and tools, and stops at the first part
 * that is missing, leaving its name in failure_. After that a drag is PickUp, then MoveRound once
 * a frame, then PutDown; these share finger_, the last touch point, and hold_, the offset that
 * PickUp measures. The destructor empties the shared collections, which outlive the stage.
 */
#include "support/SamplePlayStage.h"

#include <cmath>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Goods/GoodCollection.h"
#include "Implementary/GameObject/Monster/MonsterCollection.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Play/Game/GameContent.h"
#include "Implementary/Screen/Play/Game/GameMenu.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/PetStage.h"

namespace {

// The care tools whose armatures ship in ani/tools.json, and where the tool menu holds them.
struct ShippedTool {
    EGamePropType type;
    // Has to match an armature name in ani/tools.json, because BindTool creates the armature by it
    // and Build fails when that gives null.
    const char *armature;
};
// The order here is the order of tools_ and of the places from left to right.
const ShippedTool kShippedTools[] = {
    {kPropComb, "ani_shuzi"},      {kPropShower, "ani_huasa"},
    {kPropBodyWash, "ani_muyuye"}, {kPropBathPuff, "ani_yuhua"},
    {kPropShower2, "ani_huasa_0"}, {kPropHairDryer, "ani_chuifengji"},
    {kPropTowel, "ani_maojin_0"},  {kPropEyeDrops, "ani_yanyaoshui1"},
    {kPropTweezers, "ani_niezi"},  {kPropNailClippers, "ani_zhijiadao"},
};

}  // namespace

std::string SamplePlayStage::ResourceDir() {
    return PET_RESOURCES_DIR;
}

SamplePlayStage::SamplePlayStage() : harness_(ResourceDir()) {
    ResetGameState();
}

// The body runs before the members are destroyed, so the harness is still there while the
// collections let go of their nodes.
SamplePlayStage::~SamplePlayStage() {
    // The tool menu's and the room stage's close: nothing keeps pointing at the nodes.
    RuntimeInfo::SharedPropCollection()->PropsClear();
    MonsterCollection *monsters = RuntimeInfo::SharedMonsterCollection();
    monsters->SetCurGameMonster(nullptr);
    monsters->MonstersClear();
    ResetGameState();
}

bool SamplePlayStage::Build() {
    engine::FileUtils *files = engine::FileUtils::getInstance();
    for (const char *path : {"ui", "ani", "data", "ui/bg640x960"}) files->addSearchPath(path);
    // The window comes first: an open MoveRange takes the visible size while the tables load.
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
    if (!ConfigManager::SharedConfigManager()->LoadConfig()) {
        failure_ = "the tables did not load: " + ConfigManager::SharedConfigManager()->failure();
        return false;
    }
    if (!UserInfo::SharedUserInfo()->Initialize()) {
        failure_ = "the saved state did not start";
        return false;
    }
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ani/tools.json")) {
        failure_ = "ani/tools.json did not load";
        return false;
    }
    ViewManager::SharedLayoutManager()->AddLayout(kViewGameMenu);
    ViewManager::SharedLayoutManager()->AddLayout(kViewGameContent);
    ViewManager::SharedLayoutManager()->AddLayout(kViewFrameMenu);
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    // The frame lets the director make the scene the running one before anything is started or
    // hung on it.
    harness_.step();
    GlobalSchedule::Start(0.0f, 0.0f);

    pet_ = engine::SkeletonAnimation::createWithFile("ani/spine/role/role.json", "ani/spine/role/role.atlas");
    if (!pet_) {
        failure_ = "the pet's skeleton did not load";
        return false;
    }
    pet_->setPosition(pet_stage::kPetPosition);
    scene_->addChild(pet_);
    RoleCollection *roles = RuntimeInfo::SharedRoleCollection();
    if (!roles->game_roles().empty()) roles->cur_game_role_ = roles->game_roles()[0];
    // Binding comes before the arrival, since the monsters need the pet's node before they are
    // readied and activated.
    pet_stage::BindMonsters(pet_);
    pet_stage::MonstersArrive();
    harness_.step(2);

    // Tools stand 80 apart at y 860: the first at x 60, the second at 140, the tenth at 780.
    float x = 60.0f;
    for (const ShippedTool &shipped : kShippedTools) {
        GameLivelyProp *tool =
            pet_stage::BindTool(scene_, shipped.type, shipped.armature, engine::Vec2(x, 860.0f));
        if (!tool) {
            failure_ = std::string("no tool for ") + shipped.armature;
            return false;
        }
        tools_.push_back(tool);
        x += 80.0f;
    }
    EconomyList *economy = UserInfo::SharedUserInfo()->GetEconomyList();
    for (int id : {10, 11}) economy->EconomyForceUnlock(static_cast<EGameEconomyId>(id), false);
    RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeLively);
    RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeLively);
    RuntimeInfo::SharedGoodCollection()->GoodsGoReady();
    harness_.step(2);
    return true;
}

// Null for a type that is not in kShippedTools, and for every type before Build has bound the
// tools.
GameLivelyProp *SamplePlayStage::tool(EGamePropType type) const {
    for (GameLivelyProp *tool : tools_) {
        if (tool->prop_type() == type) return tool;
    }
    return nullptr;
}

engine::Vec2 SamplePlayStage::Grip(GameLivelyProp *tool) {
    // The AR conversion counts from the node's anchor point, so zero gives that point in world
    // coordinates.
    return tool->node()->convertToWorldSpaceAR(engine::Vec2::ZERO);
}

void SamplePlayStage::PickUp(GameLivelyProp *tool) {
    finger_ = Grip(tool);
    harness_.touchDown(finger_);
    harness_.step();
    // The first move lifts the tool into the hand; from then on it keeps its place under the finger.
    finger_ = finger_ + engine::Vec2(1.0f, 0.0f);
    harness_.touchMove(finger_);
    harness_.step();
    const engine::Rect area = tool->GetObjAreaInWorld();
    // Measured after the lift, when the tool has taken its place in the hand. With the finger at
    // (101, 200) and the area's middle at (90, 230), hold_ is (11, -30).
    hold_ = finger_ - engine::Vec2(area.getMidX(), area.getMidY());
}

engine::Vec2 SamplePlayStage::KnotsMiddle() const {
    engine::Vec2 middle;
    for (int type = 0; type < 3; ++type) {
        const engine::Rect knot = pet_stage::Monster(type)->GetObjAreaInWorld();
        // Each knot adds a third of its middle, which makes the sum their average. The areas are
        // read anew on each call, so the point follows the pet.
        middle += engine::Vec2(knot.getMidX(), knot.getMidY()) * (1.0f / 3.0f);
    }
    return middle;
}

engine::Vec2 SamplePlayStage::PetMiddle() const {
    return pet_->convertToWorldSpaceAR(engine::Vec2::ZERO);
}

// Needs a PickUp first, for hold_, and a frame number that the caller raises by one each time.
void SamplePlayStage::MoveRound(const engine::Vec2 &middle, int frame) {
    // Once round every two seconds, 50 points out.
    const float angle = static_cast<float>(frame) * 3.14159265f / 60.0f;
    // Adding hold_ puts the tool's middle, not the finger, on the circle. Frame 0 is 50 to the
    // right of the point, frame 30 (a quarter turn) 50 above it, and frame 120 is back at the
    // start.
    finger_ = middle + hold_ + engine::Vec2(50.0f * std::cos(angle), 50.0f * std::sin(angle));
    harness_.touchMove(finger_);
    harness_.step();
}

void SamplePlayStage::PutDown() {
    // The finger lifts where the last move left it, so the release adds no movement of its own.
    harness_.touchUp(finger_);
    harness_.step();
}
