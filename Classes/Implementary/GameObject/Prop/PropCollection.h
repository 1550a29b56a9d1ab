#pragma once
// The 16 props by EGamePropType, created at launch and bound to nodes by the tool menu, and the held
// prop (the one touched last). Held by value in the runtime hub. Until the prop kinds arrive every
// index holds a plain actor object, which carries no rows, targets or slot targets.
#include <vector>

#include "Implementary/Data/EGamePropType.h"
#include "Implementary/GameObject/Prop/EPropSubType.h"
#include "engine/base/Ref.h"

class GamePositiveObject;

class PropCollection : public engine::Ref {
public:
    PropCollection() = default;
    ~PropCollection() override;

    // One prop per index 0 to 15; answers true.
    bool InitGameProps();
    // Releases every prop and forgets the held one.
    void ClearGameProps();

    const std::vector<GamePositiveObject *> &game_props() const { return game_props_; }
    // Null for any type outside the collection.
    GamePositiveObject *game_prop(const EGamePropType &type) const;
    // The prop when it is of that class, else null.
    template <typename T>
    T *game_prop_cast(const EGamePropType &type) const {
        return dynamic_cast<T *>(game_prop(type));
    }

    // Clear on every prop (the tool menu closes).
    void PropsClear();
    // The slot targets of every bound prop of that kind go back to their start.
    void ResetPropsSlotTarget(const EPropSubType &sub_type, bool flag);

    // The held prop: set when a prop enters its control state; not retained.
    GamePositiveObject *cur_game_prop_ = nullptr;

private:
    std::vector<GamePositiveObject *> game_props_;  // each retained; a null entry is skipped
};
