/*
 * Keeps a monster drawn as an image widget in step with the wardrobe. Dress events reach it
 * through handlers hooked to the root of the state machine, and the dress index is read from
 * monster_info_ only when the event arrives, so it must be set before the event is sent.
 * Undressing hides the widget once its fade ends, and copying from another skin carries the
 * picture and its visible state across.
 */
#include "Implementary/GameObject/Monster/GameSkinMonster.h"

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

GameSkinMonster *GameSkinMonster::Create() {
    GameSkinMonster *monster = new GameSkinMonster();
    monster->autorelease();
    return monster;
}

GameSkinMonster::GameSkinMonster() = default;

GameSkinMonster::~GameSkinMonster() = default;

void GameSkinMonster::InitMonster(EGameMonsterType type, engine::ui::Widget *widget, bool initial) {
    GameMonster::InitMonster(type, widget, initial);
    RegisterTouchListener();
}

void GameSkinMonster::CopyFrom(GameObject *other) {
    GameMonster::CopyFrom(other);
    auto *skin = dynamic_cast<GameSkinMonster *>(other);
    // The base part is already copied here; another kind of object, or this object itself, has no
    // further picture to take.
    if (!skin || skin == this) return;
    auto *mine = dynamic_cast<engine::ui::ImageView *>(node_);
    auto *theirs = dynamic_cast<engine::ui::ImageView *>(skin->node());
    if (!mine || !theirs) return;
    // Held by value, so the file name and its type stay paired while this widget loads its own
    // texture.
    const engine::ui::ResourceData picture = theirs->getRenderFile();
    mine->loadTexture(picture.file, picture.type);
    mine->setVisible(theirs->isVisible());
    mine->setOpacity(theirs->getOpacity());
}

bool GameSkinMonster::UserTouchBegin(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return true;
}

bool GameSkinMonster::UserTouchMove(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return false;
}

bool GameSkinMonster::UserTouchEnd(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return false;
}

bool GameSkinMonster::UserTouchCancelled(int /*touch_id*/, const engine::Vec2 & /*location*/) {
    return false;
}

void GameSkinMonster::register_fsm() {
    // Noted before the base call, which may create the machine. A repeated call then leaves early
    // instead of adding the two handlers again.
    const bool made = fsm_ == nullptr;
    GameMonster::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &root = fsm_->state_info();
    root.AddEventInfo(kEventDressUp, this, &GameSkinMonster::monster_dressup);
    root.AddEventInfo(kEventDressDown, this, &GameSkinMonster::monster_dressdown);
}

void GameSkinMonster::monster_dressup(int event_id) {
    if (!ExistFsmEvent(event_id) || !monster_info_) return;
    RefreshImgRes(monster_info_->dress_index());
}

void GameSkinMonster::monster_dressdown(int event_id) {
    // An event that the row does not carry is ignored, so the widget keeps its present look.
    if (!ExistFsmEvent(event_id)) return;
    engine::ui::Widget *widget = widget_node();
    if (!widget) return;
    engine::Node *node = widget;
    ActionCollection::SharedActionCollection()->FadeOutNode(
        widget, kDressDownTime, engine::CallFunc::create([node] { node->setVisible(false); }), true);
}
