#pragma once
// The 16 props by EGamePropType, created at launch by their rows' SubType and bound to nodes by the
// tool menu, the held prop (the one touched last), bulk calls by prop kind, and the outfits drawn
// for the dress-up contest. Held by value in the runtime hub.
#include <vector>

#include "Implementary/Data/EGamePropType.h"
#include "Implementary/GameObject/Prop/EPropSubType.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "engine/base/Ref.h"

class GameAniObject;
class GameMonster;

namespace engine {
class SkeletonAnimation;
}

class PropCollection : public engine::Ref {
public:
    // One piece of a contest outfit: a wardrobe category, the skin it wears and its score.
    struct DressupSkinInfo {
        // The score is the skin's Score over 25, times 100 and truncated; none for no skin.
        void Init(EGamePropType prop_type, int skin_index);
        // Dresses the animated object, or a bare skeleton, with this piece at its place in the outfit.
        void RefreshSpineSlotAttachment(GameAniObject *object, int position) const;
        void RefreshSpineSlotAttachment(engine::SkeletonAnimation *skeleton, int position) const;

        EGamePropType prop = static_cast<EGamePropType>(-1);
        int skin_index = -1;
        int score = 0;

    private:
        void Dress(GameAniObject *object, engine::SkeletonAnimation *skeleton, int position) const;
    };

    PropCollection() = default;
    ~PropCollection() override;

    // One entry per row id 1 to 16, made by the row's SubType; a missing row or another SubType
    // leaves a null entry (logged), so the index stays the type. Answers true.
    bool InitGameProps();
    // Releases every prop and forgets the held one.
    void ClearGameProps();

    const std::vector<GameProp *> &game_props() const { return game_props_; }
    // Null for any type outside the collection (a type above 15 is also logged).
    GameProp *game_prop(const EGamePropType &type) const;
    // The prop when it is of that class, else null.
    template <typename T>
    T *game_prop_cast(const EGamePropType &type) const {
        return dynamic_cast<T *>(game_prop(type));
    }

    // Bulk calls on the props of one kind (kPropSubTypeAll for every kind), in type order. Null
    // entries are logged and skipped, kinds still waiting for their behaviour are skipped.
    void PropsClear();
    void PropsGoReady(const EPropSubType &sub_type);
    // A care tool only goes active for a current pet that may use it.
    void PropsGoActive(const EPropSubType &sub_type);
    void SetPropTargetsDisplay(bool show, const EPropSubType &sub_type);
    // Bound props of exactly that SubType.
    void ResetPropsSlotTarget(const EPropSubType &sub_type, bool flag);

    // Every prop forgets its hit and done marks for the monster.
    void NotifyMonsterOnHitEnd(GameMonster *monster);
    void NotifyMonsterAppear(GameMonster *monster);
    void NotifyMonsterOnTriggerEnd(GameMonster *monster);
    void NotifyMonsterSleep(GameMonster *monster);
    void LockProps(const EGamePropType & /*type*/) {}
    void UnLockProps() {}

    // Pairs of outfits for count contestants: entries a and a + 1 for a = 0, 2, 4, ..., one piece of
    // each wardrobe category each. Only the entries the caller made are filled.
    void GetRandomCompetitionSkins(int count, std::vector<std::vector<DressupSkinInfo>> &outfits) const;

    // The held prop: set when a prop enters its control state; not retained.
    GameProp *cur_game_prop_ = nullptr;

private:
    // The row's SubType of the prop type, 0 without a row.
    static int SubTypeOf(int type);
    // Whether the bulk call of that kind reaches the entry; a null entry is logged.
    bool Reaches(size_t type, const EPropSubType &sub_type) const;
    bool AllPropsExist() const;

    std::vector<GameProp *> game_props_;  // each retained
};
