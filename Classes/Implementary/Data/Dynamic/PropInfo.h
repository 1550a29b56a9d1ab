#pragma once
// The little state of one prop (care tool or wardrobe category) that changes during play, beside its
// prop-table row: its lock and used marks, the use order's next-open index and the armature the tool
// is shown with.
#include "Implementary/Data/EGamePropType.h"
#include "engine/base/Ref.h"

namespace engine {
class Armature;
}
class StaticDressupProp;
class StaticHandlerProp;
class StaticProp;

class PropInfo : public engine::Ref {
public:
    // Never null: a prop without a row still gets its state.
    static PropInfo *Create(const EGamePropType &type);
    bool Init(const EGamePropType &type);

    EGamePropType type() const { return type_; }
    // The prop-table row (id type + 1), or null.
    StaticProp *static_prop() const { return static_prop_; }
    // The handler row named by the prop's SubID for a care tool or drawing prop (SubType 1 or 3), else null.
    StaticHandlerProp *static_handler_prop() const;
    // The dress-up row named by SubID for a wardrobe category (SubType 2), else null.
    StaticDressupProp *static_dressup_prop() const;

    bool locked() const { return locked_; }
    void set_locked(bool locked) { locked_ = locked; }
    bool used() const { return used_; }
    void use() { used_ = true; }
    void reset_used() { used_ = false; }
    void Reset() { reset_used(); }
    // Which care tool opens next, compared with the prop rows' "Order"; -1 until the use order writes it.
    int next_open() const { return next_open_; }
    void set_next_open(int order) { next_open_ = order; }
    // The armature the tool is bound to (held while bound); null when unbound.
    engine::Armature *armature() const { return armature_; }
    void set_armature(engine::Armature *armature);

    // The economy id of the prop's shop item; 0, reported, when the row or the shop item is missing.
    int GetPropEconomyId() const;
    // A uniform draw from -1 (no skin) to the dress-up row's last icon; -1 without a dress-up row.
    int GetRandomSkinIndex() const;
    // The icon counted from the other end: icon count - index - 2.
    int GetReversedSkinIndex(int index) const;

private:
    PropInfo() = default;
    ~PropInfo() override;

    EGamePropType type_ = kPropComb;
    StaticProp *static_prop_ = nullptr;
    bool locked_ = true;
    bool used_ = false;
    int next_open_ = -1;
    engine::Armature *armature_ = nullptr;
};
