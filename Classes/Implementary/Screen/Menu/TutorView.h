#pragma once
// The tutorial overlay (view 13): a pointing hand, a force tip that cuts a hole around one target,
// instruction markers kept by id, the manager who speaks in a bubble, and the mission reminder.
// Nothing opens it and nothing calls its guidance.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Screen/ViewLogic.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

class GameAniEventObject;
class GameAniObject;
class GameControlObject;
class GameObject;

namespace engine {
class Armature;
class ClippingNode;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The hand's animation is 502 + the type; 0 and 1 turn by one direction table, 2 and up by another.
enum ETipsHandType : int {
    kTipsHandType0 = 0,
    kTipsHandType1 = 1,
    kTipsHandType2 = 2,
    kTipsHandType3 = 3,
    kTipsHandType4 = 4,
    kTipsHandType5 = 5,
};

enum ETipsDirection : int {
    kTipsDirection0 = 0,
    kTipsDirection1,
    kTipsDirection2,
    kTipsDirection3,
    kTipsDirection4,
    kTipsDirection5,
    kTipsDirection6,
    kTipsDirection7,
};

// 0 plays marker animation 510, 1 plays 511, any other animation-table id 0.
enum ETipsInsctructionType : int {
    kTipsInstruction0 = 0,
    kTipsInstruction1 = 1,
};

struct RealInstructionElement {
    engine::Armature *armature = nullptr;
    bool in_use = false;
};

class TutorView : public ViewLogic {
public:
    static constexpr EViewId kViewId = kViewTutor;
    static constexpr int kMissionTipsTag = 3857384;

    explicit TutorView(EViewId id);
    ~TutorView() override;

    void InitView(engine::Node *root) override;
    void RefreshData() override;
    void Dispose() override;

    void ShowTips();
    void HideTips();
    void EnterTutorTips();
    void ExitTutorTips();
    void ShowTipsInstruction();
    void HideTipsInstruction();
    void ShowTipsHand();
    void HideTipsHand();
    bool IsOnHandTips() const;
    void ShowForceTips();
    void HideForceTips();
    void ShowManagerBust();
    void HideManagerBust();
    void ShowManagerTips();
    void HideManagerTips();

    // Positions of StartHandTips, AutoHandTips and StartHandTipsForMove are world positions; those of
    // MoveHandTips are in the hand's parent space.
    void StartHandTips(const engine::Vec2 &position, const ETipsHandType &type,
                       const ETipsDirection &direction);
    void AutoHandTips(const engine::Vec2 &position, const ETipsHandType &type,
                      const ETipsDirection &direction);
    void EndHandTips();
    void StartHandTipsForMove(const engine::Vec2 &from, const engine::Vec2 &to);
    void MoveHandTips(const engine::Vec2 &from, const engine::Vec2 &to);

    void StartForceTips(engine::Node *stencil, const engine::Rect &world_rect, const std::string &text,
                        const EAudioId &sound, const ETipsHandType &type, const ETipsDirection &direction,
                        const Callback &callback, bool mirrored);
    void EndForceTips();

    void StartInstructionTips();
    void EndInstructionTips();
    // Whether the id was new.
    bool AddInstructionTips(int id, const engine::Vec2 &position, const ETipsInsctructionType &type,
                            const ETipsDirection &direction);
    // Whether the id was shown.
    bool RemoveInstructionTips(int id);
    void ClearAllInstructions();
    void InitRealInstructionElements(int count);
    engine::Armature *UseRealInstructionElement();
    void ResetRealInstructionElement(engine::Armature *marker);
    void ResetRealInstructionElements();
    void ClearRealInstructionElements();

    void EnterManagerTips(const std::string &text, const EAudioId &sound, bool mirrored);
    void ManagerTalk();
    void ManagerIdle();
    void ExitManagerTips();

    void MissionTipsStart();
    void MissionTipsEnd();

    engine::ClippingNode *force_clip() const { return force_clip_; }
    const std::vector<RealInstructionElement> &instruction_pool() const { return instruction_pool_; }
    engine::Armature *instruction(int id) const;

private:
    engine::Armature *MakeMarker();
    void OnForceTouch(const engine::Vec2 &point);

    engine::ui::Layout *tips_panel_ = nullptr;
    GameAniEventObject *hand_ = nullptr;
    GameControlObject *force_layer_ = nullptr;
    engine::ClippingNode *force_clip_ = nullptr;
    engine::Rect force_rect_;
    engine::ui::Layout *instruction_panel_ = nullptr;
    std::vector<RealInstructionElement> instruction_pool_;
    std::map<int, engine::Armature *> instructions_;
    engine::Vec2 stencil_home_;
    engine::Node *stencil_ = nullptr;
    Callback force_callback_;
    GameObject *manager_node_ = nullptr;
    GameAniObject *manager_ = nullptr;
    GameObject *speech_node_ = nullptr;
    engine::ui::ImageView *speech_bubble_ = nullptr;
    engine::ui::Text *speech_text_ = nullptr;
    EAudioId speech_sound_ = kAudioNone;
};
