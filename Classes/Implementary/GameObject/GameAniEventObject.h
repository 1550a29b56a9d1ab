#pragma once
// A touchable animated object with one stored movement handler (for one movement name) and one
// stored frame-event handler, so a phase can play an animation and be called back when that
// animation ends or reaches a frame event. Base of the actors, the targets, the pets and missions;
// also holds the state machine of those that keep one in the scheduler.
#include <array>
#include <cstring>
#include <string>
#include <typeinfo>

#include "Implementary/GameObject/AniEventFrameInfo.h"
#include "Implementary/GameObject/AniEventMovementInfo.h"
#include "Implementary/GameObject/GameControlObject.h"

class Fsm;

class GameAniEventObject : public GameControlObject {
public:
    static GameAniEventObject *Create();
    GameAniEventObject();
    ~GameAniEventObject() override;

    void InitAniEventObj(engine::Armature *armature, bool record);
    // Also a bone touch listener with the standard callback.
    void InitAniEventObj(engine::Armature *armature, const std::string &bone_name, bool record);
    void InitAniEventObj(engine::Armature *armature, const std::string &bone_name, int ani_id, bool record);

    using GameAniObject::PlayAni;
    // Plays, then routes the armature's movement events to AnimationMovementEventCallback.
    bool PlayAni(int ani_id);
    bool PlayAni(const std::string &movement_name);
    bool PlayAni(int ani_id, int other_id);

    void SetEventMovementInfo(const AniEventMovementInfo &info) { movement_info_ = info; }
    void SetEventMovementInfo(const std::string &movement_name, const AniEventMovementHandler &handler);
    void SetEventFrameInfo(const AniEventFrameInfo &info) { frame_info_ = info; }
    void SetEventFrameInfo(const AniEventFrameHandler &handler);
    const AniEventMovementInfo &movement_info() const { return movement_info_; }
    const AniEventFrameInfo &frame_info() const { return frame_info_; }
    Fsm *fsm() const { return fsm_; }
    // The machine leaves the scheduler and is forgotten.
    void dispose_fsm();

    // Stores the handler for the row's movement (an empty handler keeps the stored one), then plays.
    bool PlayMovementEventAni(int ani_id, const AniEventMovementHandler &handler);
    // Stores the handler when not empty, then plays.
    bool PlayFrameEventAni(int ani_id, const AniEventFrameHandler &handler);
    // Stores the handler when not empty, then resumes the paused movement.
    bool ResumeFrameEventAni(int ani_id, const AniEventFrameHandler &handler);

    // The stored handler, for events of the stored movement only.
    void MovementEventHandle(engine::MovementEventType type, const std::string &movement_name);
    void FrameEventHandle(const std::string &event_name);

    void CopyFrom(GameObject *other) override;
    void Ready() override;
    void Active() override;
    void Clear() override;
    void Lock() override;
    void UnLock() override;
    void AnimationFrameEventListener(engine::Bone *bone, const std::string &event_name, int origin_frame,
                                     int current_frame) override;
    virtual void AnimationMovementEventCallback(engine::Armature *armature, engine::MovementEventType type,
                                                const std::string &movement_name);

protected:
    void SetMovementEventListener(engine::Armature *armature);
    // Records the switch; it happens at the machine's next tick.
    void GoFsmState(int state_id);
    bool IsOnState(int state_id) const;
    // A movement phase: its animation with the handler, or the no-argument event at once.
    template <typename T>
    void PlayMovementPhase(int ani_id, void (T::*event)(engine::MovementEventType), void (T::*instant)()) {
        T *self = static_cast<T *>(this);
        bool played = false;
        if (ani_id != 0 && armature()) {
            played = PlayMovementEventAni(
                ani_id, [self, event](engine::MovementEventType type) { (self->*event)(type); });
        }
        if (!played) (self->*instant)();
    }
    // A frame phase: its animation with the handler (resumed instead when asked and it is current and
    // paused), or the no-argument event at once.
    template <typename T>
    void PlayFramePhase(int ani_id, void (T::*event)(const std::string &), void (T::*instant)(),
                        bool resume_paused) {
        T *self = static_cast<T *>(this);
        bool played = false;
        if (ani_id != 0 && armature()) {
            // Every hit plays a phase: its handler is made once per event and then shared.
            static_assert(sizeof(event) <= sizeof(FramePhaseKey), "a member pointer wider than expected");
            FramePhaseKey key{};
            std::memcpy(key.data(), &event, sizeof(event));
            if (!frame_phase_handler_ || frame_phase_type_ != &typeid(T) || frame_phase_event_ != key) {
                frame_phase_handler_ = [self, event](const std::string &name) { (self->*event)(name); };
                frame_phase_type_ = &typeid(T);
                frame_phase_event_ = key;
            }
            frame_info_.handler = frame_phase_handler_;
            played = (resume_paused && IsPauseAni(ani_id)) ? ResumeAni(ani_id) : PlayAni(ani_id);
        }
        if (!played) (self->*instant)();
    }

    AniEventMovementInfo movement_info_;
    AniEventFrameInfo frame_info_;
    engine::SharedFunction<void(engine::Armature *, engine::MovementEventType, const std::string &)>
        movement_listener_;
    // PlayFramePhase's last handler and the event it calls.
    using FramePhaseKey = std::array<unsigned char, 2 * sizeof(void *)>;
    engine::SharedFunction<void(const std::string &)> frame_phase_handler_;
    const std::type_info *frame_phase_type_ = nullptr;
    FramePhaseKey frame_phase_event_{};
    Fsm *fsm_ = nullptr;  // held by the scheduler while registered
};
