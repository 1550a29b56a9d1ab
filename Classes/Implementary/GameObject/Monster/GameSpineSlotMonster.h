#pragma once
// The monster kind of SubType 6: drives one slot of the pet's skeleton, showing, hiding and swapping
// its attachment (items that appear during care, and the wardrobe's dress-up slots 13 to 18, whose
// choice is kept in save slots 13 to 18).
#include <string>
#include <vector>

#include "Implementary/GameObject/Monster/GameMonster.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class GameSpineSlotMonster : public GameMonster {
public:
    enum ESlotEvent {
        kEventDressUp = 200,
        kEventDressDown = 201,
        kEventSlot = 600,
        kEventAttachments = 601,
        kEventAttachmentSelect = 602,
        kEventParticle = 603,
        kEventAssignedRole = 604,
        kEventNotifyHitEnd = 100,
    };
    // The first ids of the four suits (head, body, left arm, right arm on consecutive rows).
    static constexpr int kSuitFull = 615;
    static constexpr int kSuitHeadless = 619;
    static constexpr int kSuitWinged = 623;
    static constexpr int kSuitFullShoes = 627;

    static GameSpineSlotMonster *Create();
    GameSpineSlotMonster();
    ~GameSpineSlotMonster() override;

    using GameMonster::InitMonster;
    void InitMonster(EGameMonsterType type, engine::SkeletonAnimation *skeleton, bool initial) override;
    // The slot name from event 600.
    void RefreshSlot();
    // The row lets a hit show its attachment with the fading flag (event 602).
    bool IsAttachmentSelect() const;
    void GetAttachmentIds(std::vector<int> &ids) const;
    int GetAttachmentSize() const;
    // Whether the slot shows an attachment; with an index, that attachment.
    bool IsAppear();
    bool IsAppear(int index);
    void Appear(int index, bool fade_flag);
    void Disappear(int mode);
    // Event 604: awake only for the named pet.
    void HandleActiveByAssignedRole();
    // The wardrobe's dress-up, saved in records 13 to 18 outside the interactive room.
    void MonsterDressUp(bool show);
    // The wardrobe took this slot's piece off (event 201, which empties the suit slots too): its record
    // and the suit's go back to none and both categories forget their skin, so what is saved is what
    // the pet wears. Nothing outside the wardrobe's slots, and nothing in the interactive room.
    void ForgetDressUp();
    // The interactive room wears what was saved, writing nothing.
    void monsterDressUpOnInteractive(bool show);
    void monster_dressrole_init();
    bool ReplaceSkin(const std::string &image_name);
    bool ReplaceSkin(int texture_id);

    const std::string &slot_name() const { return slot_name_; }
    engine::ParticleSystem *slot_particle() const { return slot_particle_; }

    engine::Vec2 GetWorldPos() override;
    engine::Vec2 GetWorldPosAR() override;
    engine::Rect GetObjAreaInWorld() override;
    void Clear() override;
    bool OnCollision(GamePositiveObject *positive) override;
    bool OnActionMoment() override;
    bool OnHitMoment() override;
    using GameMonster::OnHitEvent;
    void OnHitEvent(const std::string &event_name) override;
    bool OnDoneMoment() override;
    bool IsMonsterStateComplete(GameProp *prop) override;
    void register_fsm() override;

    // Row event handlers.
    void monster_dressup(int event_id);
    void monster_dressdown(int event_id);

private:
    engine::SkeletonAnimation *skeleton() const;
    bool HasSlot();
    // The slot's appear effect by the mode of event 600.
    void AppearEffect(float time, bool keep_scale);
    // Puts item or suit `id` on the slots; false when the id names no game string.
    bool PutOn(int id);
    bool PutImage(const std::string &slot, const std::string &attachment, const std::string &image);
    bool PutItem(const std::string &slot, int id);
    void EmptySuit(int worn_before);
    void ShowContestButton(const char *function);

    std::string slot_name_;
    engine::ParticleSystem *slot_particle_ = nullptr;  // not retained: the skeleton holds it
};
