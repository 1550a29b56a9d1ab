#pragma once
// The bubble gun's bubbles: a few bubble armatures under a widget that float up again and again,
// swaying, once the machine starts. One bubble in five is a rare one; touching a rare bubble bursts
// it and earns progress. Nothing in the game makes one but the bubble gun.
#include <string>

#include "Implementary/GameObject/GameObject.h"

namespace engine {
class Armature;
enum class MovementEventType;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

class BubbleMachine : public GameObject {
public:
    // Animation rows: a bubble floating, its burst, a rare bubble floating, its burst.
    static constexpr int kAniBubble = 220;
    static constexpr int kAniBubbleBurst = 221;
    static constexpr int kAniRareBubble = 222;
    static constexpr int kAniRareBubbleBurst = 223;
    static constexpr int kBurstSound = 18;
    static constexpr int kRareProgress = 2;

    BubbleMachine();
    ~BubbleMachine() override;

    // The bubbles go under the widget, tagged 0 to count - 1, hidden; then the machine hides.
    void InitBubbleMachine(engine::ui::Widget *widget, bool record);
    void Start();
    void End();
    void ReStart();
    // Bursts the top bubble under the point; true only for a rare one.
    bool TouchBubble(const engine::Vec2 &point);
    // The bubble floats from below the widget to above the screen after the delay, then again.
    void BubbleEffect(engine::Armature *bubble, float delay);
    void AnimationMovementEventListener(engine::Armature *bubble, engine::MovementEventType type,
                                        const std::string &movement_name);

    int bubble_count() const { return bubble_count_; }

private:
    engine::Armature *Bubble(int index, const char *function) const;

    int bubble_count_ = 5;
};
