/*
 * Builds one prop per static row, keeps them in a vector indexed by prop type, and passes bulk
 * calls and monster notices on to them. InitGameProps has to run before a lookup can find a prop,
 * and ClearGameProps gives back what it retained. PropsGoReady, PropsGoActive and
 * SetPropTargetsDisplay ask Reaches which entries a kind covers, and Reaches reads the static
 * table through SubTypeOf. The contest part draws a random skin per wardrobe category; each piece
 * finds its prop again through the runtime hub, both when it is set up and when it dresses a
 * skeleton.
 */
#include "Implementary/GameObject/Prop/PropCollection.h"

#include <string>

#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/Static/StaticPropTbl.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/Monster/GameMonster.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/GameGraphicsProp.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/SpineTools.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace {

// The wardrobe categories, in the order a contest outfit lists them.
constexpr int kFirstWardrobe = kPropCloth0;
// The draw loop counts up to and including this value, so the wardrobe types between the two ends
// must stay consecutive in the enum.
constexpr int kLastWardrobe = kPropCloth5;
// A piece at this place in the outfit names its attachment; the others replace one by its texture.
constexpr int kNamedPiecePlace = 4;
// With start 9 and length 9, an image name of 18 characters yields its last nine as the attachment
// name, and one of 12 characters yields its last three.
constexpr size_t kPieceNameStart = 9;
constexpr size_t kPieceNameLength = 9;
const char *const kPieceAttachments[] = {"maozi_00", "shangyi_00", "kuzi_00", "xiezi_00", "shipin_01"};

// A SubType without a class here gives null, which InitGameProps stores as an empty entry.
GameProp *CreateBySubType(int sub_type) {
    switch (sub_type) {
        case kPropSubTypeLively:
            return GameLivelyProp::Create();
        case kPropSubTypeCells:
            return GameCellsProp::Create();
        case kPropSubTypeGraphics:
            return GameGraphicsProp::Create();
        default:
            return nullptr;
    }
}

// The result may be null, so callers test it before they ask for a skin or a row.
PropInfo *StateOf(int type) {
    return UserInfo::SharedUserInfo()->GetItemList()->item(static_cast<EGamePropType>(type));
}

}  // namespace

PropCollection::~PropCollection() {
    ClearGameProps();
}

// Appends to the vector without emptying it first, so a second run needs ClearGameProps before it
// or the new props land behind the old ones.
bool PropCollection::InitGameProps() {
    for (int row_id = 1; row_id <= kPropTypeCount; ++row_id) {
        const StaticProp *row = StaticPropTbl::SharedStaticPropTbl()->static_prop(row_id);
        GameProp *prop = row ? CreateBySubType(row->sub_type()) : nullptr;
        if (prop) {
            prop->retain();
        } else {
            GAME_CHECK_FAILED();
        }
        // A null is pushed too: if row 3 made no prop and were skipped, the prop of row 4 would
        // sit at index 2 and answer for the wrong type.
        game_props_.push_back(prop);
    }
    return true;
}

void PropCollection::ClearGameProps() {
    // The slot must not outlive the props it points into.
    cur_game_prop_ = nullptr;
    std::vector<GameProp *> old_props;
    // The member is already empty while the props are released, so a lookup made from a prop's
    // destructor gets null instead of a half-released entry.
    old_props.swap(game_props_);
    for (GameProp *prop : old_props) {
        if (prop) prop->release();
    }
}

GameProp *PropCollection::game_prop(const EGamePropType &type) const {
    // The check only reports; the range test below is what returns null. A negative type, or a
    // lookup before InitGameProps, gives null without a report.
    if (type >= kPropTypeCount) GAME_CHECK_FAILED();
    if (type < 0 || static_cast<size_t>(type) >= game_props_.size()) return nullptr;
    return game_props_[static_cast<size_t>(type)];
}

// Types count from 0 and row ids from 1, so type 0 reads row 1 and type 15 reads row 16.
int PropCollection::SubTypeOf(int type) {
    const StaticProp *row = StaticPropTbl::SharedStaticPropTbl()->static_prop(type + 1);
    return row ? row->sub_type() : 0;
}

// A null entry is reported whatever kind was asked for, because the test for it comes before the
// comparison of kinds.
bool PropCollection::Reaches(size_t type, const EPropSubType &sub_type) const {
    const GameProp *prop = game_props_[type];
    if (!prop) {
        GAME_CHECK_FAILED();
        return false;
    }
    return sub_type == kPropSubTypeAll || SubTypeOf(static_cast<int>(type)) == sub_type;
}

// The bulk calls work on a copy held for the call: a prop's step may reach the collection again.

void PropCollection::PropsClear() {
    const std::vector<GameProp *> props = game_props_;
    for (size_t type = 0; type < props.size(); ++type) {
        if (!props[type]) {
            GAME_CHECK_FAILED();
            continue;
        }
        props[type]->Clear();
    }
}

void PropCollection::PropsGoReady(const EPropSubType &sub_type) {
    const std::vector<GameProp *> props = game_props_;
    for (size_t type = 0; type < props.size(); ++type) {
        if (Reaches(type, sub_type)) props[type]->GoReady();
    }
}

void PropCollection::PropsGoActive(const EPropSubType &sub_type) {
    const std::vector<GameProp *> props = game_props_;
    const GameRole *role = RuntimeInfo::SharedRoleCollection()->cur_game_role_;
    for (size_t type = 0; type < props.size(); ++type) {
        if (!Reaches(type, sub_type)) continue;
        auto *lively = dynamic_cast<GameLivelyProp *>(props[type]);
        // The pet filter touches lively props alone: for the other classes the cast gives null and
        // they go active regardless. Without a current pet the filter is off and lively props go
        // active as well.
        if (role && lively && !lively->IsUesedByAssignedRole(GameProp::CurrentRoleType())) continue;
        props[type]->GoActive();
    }
}

void PropCollection::SetPropTargetsDisplay(bool show, const EPropSubType &sub_type) {
    const std::vector<GameProp *> props = game_props_;
    for (size_t type = 0; type < props.size(); ++type) {
        if (Reaches(type, sub_type)) props[type]->SetPropTargetsDisplay(show);
    }
}

void PropCollection::ResetPropsSlotTarget(const EPropSubType &sub_type, bool flag) {
    const std::vector<GameProp *> props = game_props_;
    for (size_t type = 0; type < props.size(); ++type) {
        GameProp *prop = props[type];
        if (!prop) {
            GAME_CHECK_FAILED();
            continue;
        }
        if (prop->is_node_null()) continue;
        // Compares for equality and does not go through Reaches, so kPropSubTypeAll is no wildcard
        // in this call.
        if (prop->sub_type() == sub_type) prop->ResetSlotTarget(flag);
    }
}

void PropCollection::NotifyMonsterOnHitEnd(GameMonster *monster) {
    if (!monster) return;
    for (GameProp *prop : game_props_) {
        if (!prop) {
            GAME_CHECK_FAILED();
            continue;
        }
        // Targets are stored with 1-based ids, so monster type 0 is looked for as id 1.
        prop->ResetTargetInfo(kGameObjectMonster, monster->monster_type() + 1);
    }
}

// Walks the whole vector before reporting, so a call logs at most one failure however many entries
// are null. A vector of the wrong length fails too, even if it holds no null.
bool PropCollection::AllPropsExist() const {
    bool all = game_props_.size() == static_cast<size_t>(kPropTypeCount);
    for (const GameProp *prop : game_props_) {
        if (!prop) all = false;
    }
    if (!all) GAME_CHECK_FAILED();
    return all;
}

// The notice does no more than verify the collection; the monster is not used. The same holds for
// the trigger-end and sleep notices below.
void PropCollection::NotifyMonsterAppear(GameMonster * /*monster*/) {
    AllPropsExist();
}

void PropCollection::NotifyMonsterOnTriggerEnd(GameMonster * /*monster*/) {
    AllPropsExist();
}

void PropCollection::NotifyMonsterSleep(GameMonster * /*monster*/) {
    AllPropsExist();
}

// Pieces are appended, so outfits that already hold some keep them in front. A count of zero or
// less is turned into 0 before the comparison, since a negative number cast to size_t would become
// huge and let the list size decide.
void PropCollection::GetRandomCompetitionSkins(int count,
                                               std::vector<std::vector<DressupSkinInfo>> &outfits) const {
    // The caller sized the list; an odd count leaves the last outfit without a partner.
    const size_t limit = std::min(outfits.size(), count > 0 ? static_cast<size_t>(count) : size_t{0});
    // With count 3 and three outfits, a takes 0 and 2: outfits 0 and 1 are filled as a pair, and
    // outfit 2 alone because index 3 does not exist.
    for (size_t a = 0; a < limit; a += 2) {
        for (int type = kFirstWardrobe; type <= kLastWardrobe; ++type) {
            const PropInfo *info = StateOf(type);
            DressupSkinInfo first;
            // Without saved state the piece gets skin -1, which Init accepts as wearing nothing,
            // so the outfit still has an entry for the category.
            first.Init(static_cast<EGamePropType>(type), info ? info->GetRandomSkinIndex() : -1);
            outfits[a].push_back(first);
            if (a + 1 >= outfits.size()) continue;
            DressupSkinInfo second;
            second.Init(static_cast<EGamePropType>(type), info ? info->GetRandomSkinIndex() : -1);
            outfits[a + 1].push_back(second);
        }
    }
}

// ---- outfit pieces ---------------------------------------------------------------------------------

void PropCollection::DressupSkinInfo::Init(EGamePropType prop_type, int index) {
    prop = prop_type;
    skin_index = index;
    score = 0;
    GameProp *object = RuntimeInfo::SharedPropCollection()->game_prop(prop_type);
    if (!dynamic_cast<GameCellsProp *>(object)) GAME_CHECK_FAILED();
    // No skin is a normal case: the piece stays at score 0 and nothing is reported.
    if (index == -1) return;
    const PropInfo *info = StateOf(prop_type);
    const StaticDressupProp *row = info ? info->static_dressup_prop() : nullptr;
    // The index must be checked against the scores before score_percent uses it. On a bad one the
    // piece falls back to skin -1, the same state as no skin.
    if (!row || index < 0 || static_cast<size_t>(index) >= row->scores().size()) {
        // Nothing to dress for a skin the row does not have.
        GAME_CHECK_FAILED();
        skin_index = -1;
        return;
    }
    // The cast cuts the fraction off: 0.5 becomes 50, and 0.125 becomes 12 from 12.5.
    score = static_cast<int>(row->score_percent(index) * 100.0f);
}

void PropCollection::DressupSkinInfo::RefreshSpineSlotAttachment(GameAniObject *object, int position) const {
    if (object) Dress(object, nullptr, position);
}

void PropCollection::DressupSkinInfo::RefreshSpineSlotAttachment(engine::SkeletonAnimation *skeleton,
                                                                 int position) const {
    if (skeleton) Dress(nullptr, skeleton, position);
}

// The two public overloads pass exactly one of object and skeleton as non-null, and the branches
// below rely on it when they test only object.
void PropCollection::DressupSkinInfo::Dress(GameAniObject *object, engine::SkeletonAnimation *skeleton,
                                            int position) const {
    auto *cells = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameCellsProp>(prop);
    if (!cells) {
        GAME_CHECK_FAILED();
        return;
    }
    // The table's length also sets the valid range of position. Its last entry is not used as a
    // name, since place 4 takes the other branch, but removing it would make that place fail the
    // range check.
    const int places = static_cast<int>(sizeof(kPieceAttachments) / sizeof(kPieceAttachments[0]));
    if (position < 0 || position >= places) {
        GAME_CHECK_FAILED();
        return;
    }
    std::vector<std::string> slots;
    std::vector<std::string> images;
    cells->GetDressupMonsterSlotAttachmentInfo(skin_index, slots, images);
    SpineTools *tools = SpineTools::SharedSpineTools();
    // Slots and images are matched by index, so the shorter list limits the loop, and at most two
    // pairs are used.
    const size_t pieces = std::min<size_t>(2, std::min(slots.size(), images.size()));
    for (size_t i = 0; i < pieces; ++i) {
        const std::string &image_name = images[i];
        if (image_name.empty()) continue;
        engine::Image *image = engine::Image::create();
        auto *texture = new engine::Texture2D();
        // Given to autorelease before loading, so the failing path can simply go on to the next
        // pair.
        texture->autorelease();
        if (!image->initWithImageFile(image_name + ".png") || !texture->initWithImage(image)) {
            GAME_CHECK_FAILED();
            continue;
        }
        if (position == kNamedPiecePlace) {
            // substr throws when its start lies beyond the end of the string, so shorter names are
            // turned away first. A name of exactly nine characters passes and yields an empty
            // attachment name.
            if (image_name.size() < kPieceNameStart) {
                GAME_CHECK_FAILED();
                continue;
            }
            const std::string attachment = image_name.substr(kPieceNameStart, kPieceNameLength);
            if (object) {
                object->RefreshSpineSlotAttachment(slots[i], attachment);
            } else {
                tools->UpdateSlotSkin(skeleton, slots[i], attachment);
            }
        } else {
            const char *attachment = kPieceAttachments[position];
            if (object) {
                object->changeslotToAttachment(slots[i], attachment, texture);
            } else {
                tools->changeslotToAttachment(skeleton, slots[i], attachment, texture);
            }
        }
    }
}
