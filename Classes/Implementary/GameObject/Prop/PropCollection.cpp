#include "Implementary/GameObject/Prop/PropCollection.h"

#include "Implementary/GameObject/GamePositiveObject.h"
#include "Shared/Tools/FailedCheck.h"

PropCollection::~PropCollection() {
    ClearGameProps();
}

bool PropCollection::InitGameProps() {
    for (int type = 0; type < kPropTypeCount; ++type) {
        GamePositiveObject *prop = GamePositiveObject::Create();
        prop->retain();
        game_props_.push_back(prop);
    }
    return true;
}

void PropCollection::ClearGameProps() {
    cur_game_prop_ = nullptr;
    std::vector<GamePositiveObject *> old_props;
    old_props.swap(game_props_);
    for (GamePositiveObject *prop : old_props) {
        if (prop) prop->release();
    }
}

GamePositiveObject *PropCollection::game_prop(const EGamePropType &type) const {
    if (type >= kPropTypeCount) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= game_props_.size()) return nullptr;
    return game_props_[static_cast<size_t>(type)];
}

void PropCollection::PropsClear() {
    for (GamePositiveObject *prop : game_props_) {
        if (prop) prop->Clear();
    }
}

void PropCollection::ResetPropsSlotTarget(const EPropSubType &, bool) {
    // Plain actor objects have no slot targets; the prop kinds reset theirs here.
}
