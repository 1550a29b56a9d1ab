/*
 * Controls one named slot of a pet's skeleton, with an optional particle, and also dresses the pet
 * through the clothing slots. InitMonster must run first, since it finds the slot name that nearly
 * all later calls use. A hit leads to Appear, which swaps the attachment and sends three frame
 * events to OnHitEvent: start, sign and end; these count the hit and move the monster to done or
 * idle. Dressing takes the dress index from monster_info_, settles it against the saved records
 * and wardrobe props, then draws it. Those records are shared by the monsters of the different
 * slots, so putting on one piece can cancel another.
 */
#include "Implementary/GameObject/Monster/GameSpineSlotMonster.h"

#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/FramEvent.h"
#include "Implementary/Data/Static/FramesEventTbl.h"
#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticMonster.h"
#include "Implementary/Data/Static/StaticRes.h"
#include "Implementary/Data/Static/StaticResTbl.h"
#include "Implementary/GameObject/Prop/GameCellsProp.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "Implementary/GameObject/Prop/PropCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/AnimationTools.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/SpineTools.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/ActionCollection.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Fsm.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace {

const char *const kSlotHat = "skin_maozi";
const char *const kSlotTop = "skin_shangyi";
const char *const kSlotTrousers = "skin_kuzi";
const char *const kSlotShoes = "skin_xiezi";
const char *const kSlotAccessory = "skin_shipin";
const char *const kSlotSuitHead = "skin_taozhuang_tou";
const char *const kSlotSuitBody = "skin_taozhuang_shenti";
const char *const kSlotSuitWings = "skin_taozhuang_chibang";
const char *const kSlotSuitLeftArm = "skin_taozhuang_left_gebo";
const char *const kSlotSuitRightArm = "skin_taozhuang_right_gebo";
// The five slots of a suit are reset together, so no part of an earlier suit stays behind when
// another is put on.
const char *const kSuitSlots[] = {kSlotSuitHead, kSlotSuitBody, kSlotSuitWings, kSlotSuitLeftArm,
                                  kSlotSuitRightArm};
const char *const kClearImage = "dress/touming.png";
const char *const kWingsImage = "dress/js_quanshen_03_1.png";

// Wardrobe prop of each dress-up slot (hat 10 to suit 15).
constexpr int kCellsPropHat = 10;
constexpr int kCellsPropSuit = 15;
constexpr float kDressEffectTime = 0.5f;
// A slot that fades out lets its particle play on for this many seconds before it stops.
constexpr float kParticleStopDelay = 1.5f;
// Types whose particle is chosen per pet.
constexpr int kPerPetParticleFirst = 49;
constexpr int kPerPetParticleLast = 52;

SpineTools *Spine() {
    return SpineTools::SharedSpineTools();
}

GameRecordManager *Records() {
    return GameRecordManager::SharedGameRecordManager();
}

int SavedId(ERecordId id) {
    // The default of -1 equals the value written when a piece is taken off, so a record never
    // saved and a cleared one read the same.
    return Records()->GetRecord(id, -1);
}

// The record of an item slot (hat 13 to accessory 17); -1 for any other slot.
int SlotRecord(const std::string &slot) {
    // The order must follow the record ids, because the index is added to the hat's record: shoes
    // are at index 3, which gives 13 + 3 = 16.
    const char *const item_slots[] = {kSlotHat, kSlotTop, kSlotTrousers, kSlotShoes, kSlotAccessory};
    for (int k = 0; k < 5; ++k) {
        if (slot == item_slots[k]) return kRecordSkinMaozi + k;
    }
    return -1;
}

void ClearCellsProp(int prop_type) {
    auto *cells = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameCellsProp>(
        static_cast<EGamePropType>(prop_type));
    if (cells) cells->dressClean();
}

// A suit id is the first of four consecutive string rows: head, body, left arm and right arm. Only
// these first ids count as suits; other ids are single items.
bool IsSuit(int id) {
    return id == GameSpineSlotMonster::kSuitFull || id == GameSpineSlotMonster::kSuitHeadless ||
           id == GameSpineSlotMonster::kSuitWinged || id == GameSpineSlotMonster::kSuitFullShoes;
}

// 1 to 4 for the pets, 0 without one.
int CurrentPetRowId() {
    const EGameRoleType type = GameProp::CurrentRoleType();
    // Shifted by one so that 0 is free to mean no pet; the result also serves as a parameter index
    // into a monster's row.
    return type == kGameRoleNone ? 0 : static_cast<int>(type) + 1;
}

std::string PetPrefix() {
    switch (CurrentPetRowId()) {
        case 1:
            return "tuzi";
        case 2:
            return "cangshu";
        case 3:
            return "kaola";
        case 4:
            return "huli";
        default:
            return "";
    }
}

std::string FrameName(int id) {
    FramEvent *frame = FramesEventTbl::SharedFramesEventTbl()->frame_event(id);
    return frame ? frame->frame_name() : std::string();
}

bool InRange(int c, int first, int last) {
    return c >= first && c <= last;
}

// The care tool's say over showing (1) or fading out (-1) the row's attachment; 0 leaves it to the flag.
int ToolDecision(int tool, int c) {
    // Tools 3 and 4 use this set in opposite ways: class 25 gives 1 with tool 3 and -1 with tool
    // 4. Class 9 is outside the set and answers to tool 4 alone.
    const bool stains = InRange(c, 10, 13) || InRange(c, 20, 49) || InRange(c, 56, 62) || InRange(c, 67, 78);
    switch (tool) {
        case 0:
            return InRange(c, 50, 53) ? -1 : 0;
        case 1:
            if (InRange(c, 1, 3)) return 1;
            return InRange(c, 4, 8) ? -1 : 0;
        case 2:
            // Class 53 also belongs to tool 0's range, so the same row fades out with tool 0 and
            // shows with tool 2.
            return (c == 53 || c == 54 || InRange(c, 63, 66)) ? 1 : 0;
        case 3:
            return stains ? 1 : 0;
        case 4:
            return (stains || c == 9) ? -1 : 0;
        case 5:
            return InRange(c, 1, 3) ? -1 : 0;
        default:
            return 0;
    }
}

}  // namespace

GameSpineSlotMonster *GameSpineSlotMonster::Create() {
    GameSpineSlotMonster *monster = new GameSpineSlotMonster();
    monster->autorelease();
    return monster;
}

GameSpineSlotMonster::GameSpineSlotMonster() = default;

GameSpineSlotMonster::~GameSpineSlotMonster() = default;

engine::SkeletonAnimation *GameSpineSlotMonster::skeleton() const {
    // Gives null when there is no node or the node is not a skeleton, so callers test the result
    // before touching a slot.
    return dynamic_cast<engine::SkeletonAnimation *>(node_);
}

bool GameSpineSlotMonster::HasSlot() {
    engine::SkeletonAnimation *node = skeleton();
    // The name test comes before the lookup, and the skeleton itself has the last word: a name in
    // the table that this skeleton lacks counts as no slot.
    return node && !slot_name_.empty() && ExistFsmEvent(kEventSlot) && node->findSlot(slot_name_) != nullptr;
}

void GameSpineSlotMonster::InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton_node,
                                       bool initial) {
    GameMonster::InitMonster(type, skeleton_node, initial);
    // Must come before the lookup below, which needs the slot name from the row.
    RefreshSlot();
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return;
    engine::SkeletonSlot *slot = slot_name_.empty() ? nullptr : node->findSlot(slot_name_);
    // The rest pose is taken on the initial binding only. A later binding may find the slot faded
    // or scaled, and reading it then would replace the true starting values.
    if (slot && initial) {
        initial_pos_ = Spine()->GetSlotPos(slot);
        const engine::Vec2 scale = Spine()->GetSlotScale(slot);
        initial_scale_x_ = scale.x;
        initial_scale_y_ = scale.y;
        // The fraction is cut off, not rounded: an alpha of 0.5 gives 127.5 and is stored as 127.
        initial_opacity_ = static_cast<unsigned char>(static_cast<int>(Spine()->GetSlotAlpha(slot) * 255.0f));
        // The slot has a single angle, so it fills both the x and y rotation fields and the z part
        // of the 3D rotation.
        const float rotation = Spine()->GetSlotRotate(slot);
        initial_rotation_x_ = rotation;
        initial_rotation_y_ = rotation;
        initial_rotation3d_ = engine::Vec3(0.0f, 0.0f, rotation);
    }
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventParticle)) return;
    // An earlier particle goes before a new one is made, so binding again never leaves two. The
    // pointer is also cleared, because the pet check below can return without making a
    // replacement.
    if (slot_particle_) {
        slot_particle_->removeFromParentAndCleanup(true);
        slot_particle_ = nullptr;
    }
    int particle_id = row->GetEventParm(kEventParticle, 1);
    // These types hold one particle id per pet, in parameters 1 to 4: type 50 with pet 3 reads
    // parameter 3. Other types use parameter 1 whatever the pet is.
    if (monster_type_ >= kPerPetParticleFirst && monster_type_ <= kPerPetParticleLast) {
        const int pet = CurrentPetRowId();
        if (pet < 1 || pet > 4) return;
        particle_id = row->GetEventParm(kEventParticle, pet);
    }
    slot_particle_ = AnimationTools::SharedAnimationTools()->AddParticle(particle_id, node,
                                                                         engine::Vec2(0.0f, 0.0f), false);
    if (!slot_particle_) {
        GAME_CHECK_FAILED();
        return;
    }
    // The particle is made ready but kept quiet; Appear restarts it when the slot is hit.
    slot_particle_->stopSystem();
}

void GameSpineSlotMonster::RefreshSlot() {
    StaticMonster *row = static_monster();
    // A row without the slot event leaves the present name untouched rather than clearing it.
    if (!row || !row->ExistEventId(kEventSlot)) return;
    slot_name_ = GameStringTbl::SharedGameStringTbl()->str(row->GetEventParm(kEventSlot, 1));
}

bool GameSpineSlotMonster::IsAttachmentSelect() const {
    return ExistFsmEvent(kEventAttachmentSelect);
}

void GameSpineSlotMonster::GetAttachmentIds(std::vector<int> &ids) const {
    StaticMonster *row = static_monster();
    if (!row) return;
    // Parameter 0 is not an attachment, so reading starts at 1: a size of 4 yields the ids in
    // parameters 1, 2 and 3. The ids are appended, and whatever the caller's list already holds
    // stays.
    const int size = row->GetEventParmsSize(kEventAttachments);
    for (int i = 1; i < size; ++i) ids.push_back(row->GetEventParm(kEventAttachments, i));
}

int GameSpineSlotMonster::GetAttachmentSize() const {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventAttachments)) return 0;
    // Parameter 0 is left out of the count, so valid attachment indexes run from 0 to this value
    // minus 1.
    return row->GetEventParmsSize(kEventAttachments) - 1;
}

// True for whatever skin the slot displays; the overload with an index asks for one particular
// attachment.
bool GameSpineSlotMonster::IsAppear() {
    engine::SkeletonAnimation *node = skeleton();
    return node && !slot_name_.empty() && Spine()->IsDisplaySkin(node, slot_name_);
}

bool GameSpineSlotMonster::IsAppear(int index) {
    engine::SkeletonAnimation *node = skeleton();
    // The range check also protects the row access below: without a row the size is 0, and no
    // index passes.
    if (!node || index < 0 || index >= GetAttachmentSize()) return false;
    const std::string name = GameStringTbl::SharedGameStringTbl()->str(
        static_monster()->GetEventParm(kEventAttachments, index + 1));
    return Spine()->GetDisplaySkinName(node, slot_name_) == name;
}

// Puts the attachment of a zero-based index on the slot, starts the hit's event chain, then
// decides between showing and fading. The care tool in use decides first; without its say, a slot
// that is already visible, or a set fade_flag, leads to a fade-out. An index out of range or an
// unbound slot changes nothing, and no event is sent.
void GameSpineSlotMonster::Appear(int index, bool fade_flag) {
    engine::SkeletonAnimation *node = skeleton();
    StaticMonster *row = static_monster();
    if (!node || !row || slot_name_.empty() || index < 0 || index >= GetAttachmentSize()) return;
    // The start event sent below calls into other objects, so the monster is held until this
    // method has finished using its own fields.
    KeepAlive hold(this);
    std::string attachment =
        GameStringTbl::SharedGameStringTbl()->str(row->GetEventParm(kEventAttachments, index + 1));
    // These four slots have separate art for each pet, so the pet's prefix goes in front: pet 3
    // gets "kaola" followed by the attachment name.
    if (slot_name_ == "zamao1" || slot_name_ == "zamao2" || slot_name_ == "zamao3" ||
        slot_name_ == "zamao4") {
        attachment = PetPrefix() + attachment;
    }
    Spine()->UpdateSlotSkin(node, slot_name_, attachment);

    // The start step at once; sign and end at the next update, in that order.
    OnHitEvent(FrameName(11));
    if (engine::Node *screen = GameScreen::RunningScreen()) {
        // The delayed calls run after this method has returned. They reach the monster through
        // this shared cell and do nothing once it holds null, instead of keeping a bare pointer to
        // it.
        std::shared_ptr<GameObject *> life = this->life();
        const std::string sign = FrameName(12);
        const std::string end = FrameName(13);
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            screen, 0.0f, engine::CallFunc::create([life, sign] {
                if (auto *self = static_cast<GameSpineSlotMonster *>(*life)) self->OnHitEvent(sign);
            }));
        ActionCollection::SharedActionCollection()->DelayTimeFunc(
            screen, 0.0f, engine::CallFunc::create([life, end] {
                if (auto *self = static_cast<GameSpineSlotMonster *>(*life)) self->OnHitEvent(end);
            }));
    }

    engine::SkeletonSlot *slot = node->findSlot(slot_name_);
    const float alpha = slot ? Spine()->GetSlotAlpha(slot) : 0.0f;
    // Any alpha above zero turns the hit into a toggle. With no tool decision, a slot at alpha 1
    // fades out, while one at alpha 0 shows if the caller passed false.
    if (alpha != 0.0f) fade_flag = true;

    const int tool = ScreenManager::SharedSceneManager()->touch_prop_type_;
    const int decision = ToolDecision(tool, row->class_id());
    // A tool's decision overrides the flag: tool 1 on class 2 gives 1, so the slot shows even if
    // it was already visible.
    const bool show = decision != 0 ? decision > 0 : !fade_flag;
    if (show) {
        AppearEffect(0.0f, true);
    } else {
        Spine()->SlotFadeOut(node, slot_name_, 0.0f, nullptr);
        if (slot_particle_) {
            engine::ParticleSystem *particle = slot_particle_;
            // The delay runs on the particle itself, so it is tied to that node and not to the
            // monster. The restart further down still takes place, which gives a short burst while
            // the slot fades.
            slot_particle_->runAction(
                engine::Sequence::create({engine::DelayTime::create(kParticleStopDelay),
                                          engine::CallFunc::create([particle] { particle->stopSystem(); })}));
        }
    }
    if (slot_particle_ && node->getParent()) {
        slot_particle_->setPosition(
            node->getParent()->convertToNodeSpace(Spine()->GetSlotWorldPos(node, slot_name_)));
        // Stopping and then resetting starts the effect afresh, so each hit plays it from the
        // beginning even if the last one is still running.
        slot_particle_->stopSystem();
        slot_particle_->resetSystem();
    }
    PlaySound(kMonsterSoundTrigger);
}

void GameSpineSlotMonster::AppearEffect(float time, bool keep_scale) {
    engine::SkeletonAnimation *node = skeleton();
    StaticMonster *row = static_monster();
    if (!node || !row) return;
    // The second parameter of the row's slot event picks the effect; a value outside 1 to 4 plays
    // none. Kind 4 takes no time from the caller and is the only one to use keep_scale.
    switch (row->GetEventParm(kEventSlot, 2)) {
        case 1:
            Spine()->SlotFadeIn(node, slot_name_, time, nullptr);
            break;
        case 2:
            Spine()->SlotScaleIn(node, slot_name_, time, nullptr);
            break;
        case 3:
            Spine()->SlotFadeScaleIn(node, slot_name_, time, nullptr);
            break;
        case 4:
            Spine()->SlotAppearAction(node, slot_name_, nullptr, 0.0f, keep_scale);
            break;
        default:
            break;
    }
}

// Takes the attachment away, but with mode 1 some types fall back to a plain picture instead of an
// empty slot. The fallback leaves alpha at 1, so a later Appear without a tool decision fades the
// slot; the other path leaves 0, so Appear can show it again.
void GameSpineSlotMonster::Disappear(int mode) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return;
    const int type = monster_type_;
    std::string attachment;
    if (mode == 1 && type >= kPerPetParticleFirst && type <= kPerPetParticleLast) {
        // The pet's own picture is named after the slot: pet 4 gives "huli" followed by the slot
        // name.
        attachment = PetPrefix() + slot_name_;
    } else if (mode == 1 && type == 3) {
        attachment = "wuzi04";
    } else if (mode == 1 && (type == 4 || type == 5)) {
        attachment = "wuzi01";
    } else if (mode == 1 && (type == 6 || type == 7)) {
        attachment = "wuzi03";
    }
    if (!attachment.empty()) {
        Spine()->UpdateSlotSkin(node, slot_name_, attachment);
        Spine()->UpdateSlotAlpha(node, slot_name_, 1.0f);
        return;
    }
    // Alpha goes to 0 along with the skin because Appear judges by alpha whether the slot is
    // visible.
    Spine()->UpdateSlotSkin(node, slot_name_, "");
    Spine()->UpdateSlotAlpha(node, slot_name_, 0.0f);
    if (slot_particle_) slot_particle_->stopSystem();
}

void GameSpineSlotMonster::HandleActiveByAssignedRole() {
    StaticMonster *row = static_monster();
    if (!row || !row->ExistEventId(kEventAssignedRole)) return;
    // With no pet the row id is 0, so a row assigned to one of the pets 1 to 4 goes to sleep.
    if (row->GetEventParm(kEventAssignedRole, 1) == CurrentPetRowId()) {
        Awake();
    } else {
        Sleep();
    }
}

// Dressing.

bool GameSpineSlotMonster::PutImage(const std::string &slot, const std::string &attachment,
                                    const std::string &image) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return false;
    // A missing image leaves the slot as it was.
    engine::Texture2D *texture = engine::TextureCache::getInstance()->addImage(image);
    if (!texture) return false;
    return Spine()->changeslotToAttachment(node, slot, attachment, texture);
}

bool GameSpineSlotMonster::PutItem(const std::string &slot, int id) {
    GameString *item = GameStringTbl::SharedGameStringTbl()->game_string(id);
    if (!item) {
        GAME_CHECK_FAILED();
        return false;
    }
    // The row supplies both halves: its text is the image path without the extension, and its
    // attachment is the name to replace within the slot.
    return PutImage(slot, item->attachment(), item->text() + ".png");
}

// Draws a dress without touching any record. A single item goes on this monster's own slot; a suit
// spreads over the suit slots and resets the clothes it covers. For a suit, true means that its
// four rows exist.
bool GameSpineSlotMonster::PutOn(int id) {
    engine::SkeletonAnimation *node = skeleton();
    GameStringTbl *strings = GameStringTbl::SharedGameStringTbl();
    if (!node) return false;
    if (!IsSuit(id)) return PutItem(slot_name_, id);
    // All four rows are checked before anything is reset, so a suit with a missing row leaves the
    // pet dressed as it was. The later reads of rows id + 2 and id + 3 rely on this check.
    for (int k = 0; k < 4; ++k) {
        if (!strings->game_string(id + k)) {
            GAME_CHECK_FAILED();
            return false;
        }
    }
    for (const char *slot : kSuitSlots) Spine()->UpdateSlotSkin(node, slot, "");
    // The headless suit is worn together with a hat, so the hat slot is kept for it alone. Shoes
    // are reset only for the two full suits.
    if (id != kSuitHeadless) Spine()->UpdateSlotSkin(node, kSlotHat, "");
    Spine()->UpdateSlotSkin(node, kSlotTop, "");
    Spine()->UpdateSlotSkin(node, kSlotTrousers, "");
    if (id == kSuitFull || id == kSuitFullShoes) Spine()->UpdateSlotSkin(node, kSlotShoes, "");
    if (id == kSuitHeadless) {
        // A clear picture takes the place of the suit's head so that the pet's own head and hat
        // remain in view.
        PutImage(kSlotSuitHead, "taozhuang_tou_00", kClearImage);
    } else {
        PutItem(kSlotSuitHead, id);
    }
    PutItem(kSlotSuitBody, id + 1);
    // The winged suit is the reverse of the others: it shows wings and puts a clear picture on
    // both arms, while the rest clear the wings and draw the arms.
    if (id == kSuitWinged) {
        PutImage(kSlotSuitWings, "taozhuang_chibang_00", kWingsImage);
        PutImage(kSlotSuitLeftArm, strings->game_string(id + 2)->attachment(), kClearImage);
        PutImage(kSlotSuitRightArm, strings->game_string(id + 3)->attachment(), kClearImage);
    } else {
        PutImage(kSlotSuitWings, "taozhuang_chibang_00", kClearImage);
        PutItem(kSlotSuitLeftArm, id + 2);
        PutItem(kSlotSuitRightArm, id + 3);
    }
    return true;
}

void GameSpineSlotMonster::EmptySuit(int worn_before) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return;
    // The hat may have been worn along with a headless suit, so it is left alone here; after any
    // other suit the hat slot is reset too.
    if (worn_before == kSuitHeadless) {
        for (const char *slot : kSuitSlots) Spine()->UpdateSlotSkin(node, slot, "");
        Spine()->UpdateSlotSkin(node, kSlotTop, "");
        Spine()->UpdateSlotSkin(node, kSlotTrousers, "");
    } else {
        monster_dressrole_init();
    }
}

void GameSpineSlotMonster::ShowContestButton(const char *function) {
    FrameMenuView *frame_menu =
        ViewManager::SharedLayoutManager()->logic_cast<FrameMenuView>(FrameMenuView::kViewId);
    if (!frame_menu) {
        // The caller's name is passed in so that the failure report points to the dressing method
        // and not to this helper.
        WriteFailedCheck("Classes/Implementary/GameObject/Monster/GameSpineSlotMonster", function, __LINE__);
        return;
    }
    frame_menu->EnterCompetitionBtn();
}

// Saves the dress, removes what it cannot be worn with, then draws it. The records come first, the
// old suit is taken off next and the new picture goes on last, since resetting slots after drawing
// would wipe it. With show false the dress goes on without an effect or the contest button.
void GameSpineSlotMonster::MonsterDressUp(bool show) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node || !ExistFsmEvent(kEventDressUp) || !monster_info_) return;
    const int dress = monster_info_->dress_index();
    // Room 0 only displays what the records already hold, so it takes a separate path that writes
    // none.
    if (RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom() == 0) {
        monsterDressUpOnInteractive(show);
        return;
    }
    // Saved values are ids only: one naming no item or suit changes nothing.
    GameStringTbl *strings = GameStringTbl::SharedGameStringTbl();
    if (!strings->game_string(dress)) {
        GAME_CHECK_FAILED();
        return;
    }
    int worn_before = -100;
    if (slot_name_ == kSlotHat) {
        Records()->SetRecord(kRecordSkinMaozi, dress);
        // A hat cancels a saved suit unless it is the headless one, which leaves room for it.
        if (SavedId(kRecordSkinTaozhuang) != kSuitHeadless) {
            Records()->SetRecord(kRecordSkinTaozhuang, -1);
            ClearCellsProp(kCellsPropSuit);
        }
    } else if (slot_name_ == kSlotTop || slot_name_ == kSlotTrousers) {
        Records()->SetRecord(slot_name_ == kSlotTop ? kRecordSkinShangyi : kRecordSkinKuzi, dress);
        // The suit must be read before the next line clears its record; EmptySuit needs to know
        // which suit it was to decide about the hat.
        worn_before = SavedId(kRecordSkinTaozhuang);
        Records()->SetRecord(kRecordSkinTaozhuang, -1);
        ClearCellsProp(kCellsPropSuit);
    } else if (slot_name_ == kSlotShoes) {
        Records()->SetRecord(kRecordSkinXiezi, dress);
    } else if (slot_name_ == kSlotAccessory) {
        Records()->SetRecord(kRecordSkinShipin, dress);
    }

    // The skeleton can still show a suit whose record was cleared just above. Putting a top on
    // over the headless suit arrives here with suit at -1 and worn_before still naming that suit,
    // so the hat stays on.
    if (Spine()->IsDisplaySkin(node, kSlotSuitHead)) {
        const int suit = SavedId(kRecordSkinTaozhuang);
        if (suit == kSuitFull || suit == kSuitFullShoes) Spine()->UpdateSlotSkin(node, kSlotShoes, "");
        // An accessory can be worn over a suit, so it never takes one off.
        if (slot_name_ != kSlotAccessory) {
            if (suit == -1) EmptySuit(worn_before);
            if (suit != kSuitHeadless && suit != kSuitWinged) EmptySuit(worn_before);
        }
    }

    if (dress == kSuitFull || dress == kSuitFullShoes) {
        Records()->SetRecord(kRecordSkinTaozhuang, dress);
        // A full suit replaces every single item, shoes and accessory included: records 13 to 17
        // are cleared here, and props 10 to 14 below.
        for (int record = kRecordSkinMaozi; record <= kRecordSkinShipin; ++record) {
            Records()->SetRecord(static_cast<ERecordId>(record), -1);
        }
        for (int prop = kCellsPropHat; prop < kCellsPropSuit; ++prop) ClearCellsProp(prop);
    } else if (dress == kSuitWinged || dress == kSuitHeadless) {
        Records()->SetRecord(kRecordSkinTaozhuang, dress);
        // Only the winged suit drops the hat. Both suits keep the shoes, which is why prop 13 is
        // passed over below while 11, 12 and 14 are cleared.
        if (dress == kSuitWinged) {
            Records()->SetRecord(kRecordSkinMaozi, -1);
            ClearCellsProp(kCellsPropHat);
        }
        Records()->SetRecord(kRecordSkinShangyi, -1);
        Records()->SetRecord(kRecordSkinKuzi, -1);
        Records()->SetRecord(kRecordSkinShipin, -1);
        ClearCellsProp(kCellsPropHat + 1);
        ClearCellsProp(kCellsPropHat + 2);
        ClearCellsProp(kCellsPropHat + 4);
    }

    PutOn(dress);
    if (show) {
        AppearEffect(kDressEffectTime, true);
        ShowContestButton("MonsterDressUp");
    }
}

// Clears the saved choice and the wardrobe's mark but leaves the picture on the skeleton. An item
// slot also drops the saved suit, the suit's head slot drops only the suit, and other slots change
// nothing.
void GameSpineSlotMonster::ForgetDressUp() {
    if (!ExistFsmEvent(kEventDressUp) || RuntimeInfo::SharedRuntimeInfo()->GetCurPlayRoom() == 0) return;
    const int record = SlotRecord(slot_name_);
    if (record != -1) {
        Records()->SetRecord(static_cast<ERecordId>(record), -1);
        // Record and prop ids run in the same order, so their offsets match: shoes have record 16,
        // which gives prop 10 + 16 - 13 = 13.
        ClearCellsProp(kCellsPropHat + record - kRecordSkinMaozi);
    } else if (slot_name_ != kSlotSuitHead) {
        return;
    }
    Records()->SetRecord(kRecordSkinTaozhuang, -1);
    ClearCellsProp(kCellsPropSuit);
    engine::Log::debug(kGameLogTag, "GameSpineSlotMonster::ForgetDressUp %s", slot_name_.c_str());
}

void GameSpineSlotMonster::monsterDressUpOnInteractive(bool show) {
    if (!skeleton() || !monster_info_) return;
    const int dress = monster_info_->dress_index();
    const int record = SlotRecord(slot_name_);
    // A slot that is not an item slot has no record of its own, so it counts as having nothing
    // saved.
    const bool has = record != -1 && SavedId(static_cast<ERecordId>(record)) != -1;
    if (!IsSuit(dress)) {
        if (!has) return;
        if (!PutOn(dress)) return;
    } else {
        // A saved suit must be put on successfully before the effect plays. When none is saved, an
        // item saved for this slot is enough to go on.
        const int suit = SavedId(kRecordSkinTaozhuang);
        if (suit == -1 && !has) return;
        if (suit != -1 && !PutOn(dress)) return;
    }
    if (show) {
        AppearEffect(kDressEffectTime, true);
        ShowContestButton("monsterDressUpOnInteractive");
    }
}

// Resets the suit slots, hat, top and trousers. Shoes and accessory are not touched, so a caller
// that wants them off must reset them itself.
void GameSpineSlotMonster::monster_dressrole_init() {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return;
    for (const char *slot : kSuitSlots) Spine()->UpdateSlotSkin(node, slot, "");
    Spine()->UpdateSlotSkin(node, kSlotHat, "");
    Spine()->UpdateSlotSkin(node, kSlotTop, "");
    Spine()->UpdateSlotSkin(node, kSlotTrousers, "");
}

bool GameSpineSlotMonster::ReplaceSkin(const std::string &image_name) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return false;
    // The slot goes back to its default skin first, so the replacement starts from that and not
    // from an earlier one. The sound plays whether or not the image could be replaced.
    Spine()->SetSlotDefaultSkin(node, slot_name_);
    const bool replaced = Spine()->ReplaceSlotSkin(node, image_name, slot_name_);
    PlaySound(kMonsterSoundTrigger);
    return replaced;
}

bool GameSpineSlotMonster::ReplaceSkin(int texture_id) {
    StaticRes *res = StaticResTbl::SharedStaticResTbl()->static_res(texture_id);
    if (!res) {
        GAME_CHECK_FAILED();
        return false;
    }
    return ReplaceSkin(res->res());
}

void GameSpineSlotMonster::monster_dressup(int event_id) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node || !ExistFsmEvent(event_id) || !monster_info_) return;
    GameString *item = GameStringTbl::SharedGameStringTbl()->game_string(monster_info_->dress_index());
    if (!item) {
        GAME_CHECK_FAILED();
        return;
    }
    // Here the item's text names an attachment of the skeleton itself, unlike PutItem, which loads
    // it as an image file. No record is written on this path.
    Spine()->UpdateSlotSkin(node, slot_name_, item->text());
    AppearEffect(kDressEffectTime, false);
}

void GameSpineSlotMonster::monster_dressdown(int event_id) {
    engine::SkeletonAnimation *node = skeleton();
    if (!node) return;
    // Only this slot depends on the row carrying the event; the suit slots are reset either way.
    if (ExistFsmEvent(event_id)) Spine()->UpdateSlotSkin(node, slot_name_, "");
    for (const char *slot : kSuitSlots) Spine()->UpdateSlotSkin(node, slot, "");
}

// Positions.

engine::Vec2 GameSpineSlotMonster::GetWorldPos() {
    // The slot moves with the animation, so its position is read at each call; without a usable
    // slot the base position serves.
    if (HasSlot()) return Spine()->GetSlotWorldPos(skeleton(), slot_name_);
    return GameMonster::GetWorldPos();
}

engine::Vec2 GameSpineSlotMonster::GetWorldPosAR() {
    return GetWorldPos();
}

engine::Rect GameSpineSlotMonster::GetObjAreaInWorld() {
    StaticMonster *row = static_monster();
    if (row && HasSlot()) {
        const engine::Rect &t = row->trigger();
        // A trigger with all four values at zero counts as not set, and the object's ordinary area
        // is used instead.
        if (!(t.origin.x == 0.0f && t.origin.y == 0.0f && t.size.width == 0.0f && t.size.height == 0.0f)) {
            const engine::Vec2 s = Spine()->GetSlotWorldPos(skeleton(), slot_name_);
            // The trigger is an offset and size around the slot, scaled by the rest scale so that
            // an appear effect does not alter the area. A slot at (100, 50) with scale 2 and
            // trigger (-10, -5, 20, 10) gives (80, 40, 40, 20).
            return engine::Rect(s.x + initial_scale_x_ * t.origin.x, s.y + initial_scale_y_ * t.origin.y,
                                initial_scale_x_ * t.size.width, initial_scale_y_ * t.size.height);
        }
    }
    return GameObject::GetObjAreaInWorld();
}

void GameSpineSlotMonster::Clear() {
    GameMonster::Clear();
    // The particle lives on the pet's shared skeleton: it goes with the monster, so a rebinding never
    // adds a second one.
    if (slot_particle_) {
        slot_particle_->removeAllChildrenWithCleanup(true);
        slot_particle_->removeFromParentAndCleanup(true);
        slot_particle_ = nullptr;
    }
}

// The hit.

bool GameSpineSlotMonster::OnCollision(GamePositiveObject *positive) {
    // The base class may refuse the collision, and then no hit starts.
    if (!GameMonster::OnCollision(positive)) return false;
    return OnHit(positive);
}

bool GameSpineSlotMonster::OnActionMoment() {
    GameMonster::OnActionMoment();
    return false;
}

bool GameSpineSlotMonster::OnHitMoment() {
    // Both the base step and Appear can set off further events, and the sound call afterwards
    // still needs this object.
    KeepAlive hold(this);
    if (!GameMonster::OnHitMoment()) return false;
    // A hit always uses the first attachment. A row with the select event passes true, which asks
    // for a fade unless the care tool decides otherwise.
    Appear(0, IsAttachmentSelect());
    PlaySound(kMonsterSoundHit);
    return true;
}

void GameSpineSlotMonster::OnHitEvent(const std::string &event_name) {
    KeepAlive hold(this);
    // Looked up once before the steps run, so the prop told at the end is the one that was there
    // when the event came in.
    auto *lively = dynamic_cast<GameLivelyProp *>(positive_);
    switch (FramesEventTbl::SharedFramesEventTbl()->frame_event_id(event_name)) {
        case 11:
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetStart);
            break;
        case 12:
            // The hit is counted before the done test, and the end event later relies on that
            // count. While hits remain, the collision is stopped here and the end event returns
            // the monster to idle.
            if (monster_info_) monster_info_->HitOnce();
            if (monster_info_ && !monster_info_->IsHitDone()) OnCollisionStop();
            OnCollisionComplete();
            HandleFsmEvent(120);
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetSign);
            break;
        case 13:
            // A monster without info has no hits left to wait for, so it is treated as done.
            if (!monster_info_ || monster_info_->IsHitDone()) {
                OnDone();
            } else {
                OnIdle();
            }
            if (lively) lively->PropOnHitComplete(kPropOnHitTargetEnd);
            // The collection is told last, after the state has changed and the prop has been
            // informed.
            if (ExistFsmEvent(kEventNotifyHitEnd))
                RuntimeInfo::SharedPropCollection()->NotifyMonsterOnHitEnd(this);
            break;
        default:
            break;
    }
}

bool GameSpineSlotMonster::OnDoneMoment() {
    return false;
}

bool GameSpineSlotMonster::IsMonsterStateComplete(GameProp * /*prop*/) {
    // Any displayed skin counts as complete, whichever attachment it is and whichever prop asks.
    return IsAppear();
}

void GameSpineSlotMonster::register_fsm() {
    // Remembers whether this call is the one that creates the machine, so the dress handlers are
    // added to it just once.
    const bool made = fsm_ == nullptr;
    GameMonster::register_fsm();
    if (!made || !fsm_) return;
    StateInfo &root = fsm_->state_info();
    root.AddEventInfo(kEventDressUp, this, &GameSpineSlotMonster::monster_dressup);
    root.AddEventInfo(kEventDressDown, this, &GameSpineSlotMonster::monster_dressdown);
}
