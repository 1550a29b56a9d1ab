/*
 * Joins a prop's play state to its table rows. Init fetches and holds the prop row, whose SubType
 * then decides which second table its SubID is looked up in. Skin indices are worked out from the
 * dress-up row's icon count, with -1 standing for no skin.
 */
#include "Implementary/Data/Dynamic/PropInfo.h"

#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/anim/Armature.h"
#include "engine/base/Random.h"

namespace {

// Prop rows' SubType.
const int kSubTypeLively = 1;
const int kSubTypeCells = 2;
const int kSubTypeGraphics = 3;

}  // namespace

PropInfo *PropInfo::Create(const EGamePropType &type) {
    PropInfo *info = new PropInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

PropInfo::~PropInfo() {
    engine::safeRelease(armature_);
    engine::safeRelease(static_prop_);
}

bool PropInfo::Init(const EGamePropType &type) {
    type_ = type;
    // Prop types count from 0 and table rows from 1, so type 0 reads row 1.
    engine::setRetained(static_prop_, StaticPropTbl::SharedStaticPropTbl()->static_prop(type + 1));
    return true;
}

StaticHandlerProp *PropInfo::static_handler_prop() const {
    if (!static_prop_) return nullptr;
    int sub_type = static_prop_->sub_type();
    if (sub_type != kSubTypeLively && sub_type != kSubTypeGraphics) return nullptr;
    return StaticPropTbl::SharedStaticPropTbl()->static_handler_prop(static_prop_->sub_id());
}

StaticDressupProp *PropInfo::static_dressup_prop() const {
    if (!static_prop_ || static_prop_->sub_type() != kSubTypeCells) return nullptr;
    return StaticPropTbl::SharedStaticPropTbl()->static_dressup_prop(static_prop_->sub_id());
}

void PropInfo::set_armature(engine::Armature *armature) {
    // Takes a hold on the new armature and lets go of the previous one; passing null unbinds.
    engine::setRetained(armature_, armature);
}

int PropInfo::GetPropEconomyId() const {
    StaticShopItem *item =
        static_prop_ ? StaticShopTbl::SharedStaticShopTbl()->static_shop_item(static_prop_->shop_item_id())
                     : nullptr;
    if (!item) {
        GAME_CHECK_FAILED();
        return 0;
    }
    return item->economy_id();
}

int PropInfo::GetRandomSkinIndex() const {
    StaticDressupProp *dressup = static_dressup_prop();
    if (!dressup) return -1;
    // With 5 icons the draw is 0 to 5, giving -1 to 4, so no skin is as likely as each icon.
    return engine::Random::uniformInt(0, dressup->icon_size()) - 1;
}

int PropInfo::GetReversedSkinIndex(int index) const {
    StaticDressupProp *dressup = static_dressup_prop();
    int icons = dressup ? dressup->icon_size() : 0;
    // Mirrors the range that includes -1: with 5 icons, -1 becomes 4, 0 becomes 3 and 4 becomes
    // -1. Without a dress-up row, -1 stays -1.
    return icons - index - 2;
}
