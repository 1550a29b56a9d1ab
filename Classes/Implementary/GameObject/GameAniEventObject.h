#pragma once
// A touchable animated object with one stored movement handler (for one movement name) and one
// stored frame-event handler, so a phase can play an animation and be called back when that
// animation ends or reaches a frame event. Base of the actors, the targets, the pets and missions.
#include <string>

#include "Implementary/GameObject/AniEventFrameInfo.h"
#include "Implementary/GameObject/AniEventMovementInfo.h"
#include "Implementary/GameObject/GameControlObject.h"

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

    AniEventMovementInfo movement_info_;
    AniEventFrameInfo frame_info_;
};
