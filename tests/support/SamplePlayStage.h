#pragma once
// The room on the shipped data set, built the way the play screen builds it until its own stage view
// exists: the launch's tables from Resources/, the play views the tools talk to, the pet's skeleton
// with every monster bound to it, the care tools whose armatures ship bound as the tool menu binds
// them, and the goods readied. Shared by the speed test and the benchmarks.
#include <string>
#include <vector>

#include "Implementary/Data/EGamePropType.h"
#include "engine/base/Vec2.h"
#include "engine/testing/Harness.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine
class GameLivelyProp;

class SamplePlayStage {
public:
    // The shipped resource folder (absolute, ending with '/').
    static std::string ResourceDir();

    SamplePlayStage();
    ~SamplePlayStage();
    SamplePlayStage(const SamplePlayStage &) = delete;
    SamplePlayStage &operator=(const SamplePlayStage &) = delete;

    // The launch and the room; answers whether the pet and every shipped tool were made. `failure`
    // names what was missing.
    bool Build();
    const std::string &failure() const { return failure_; }

    engine::Harness &harness() { return harness_; }
    engine::Scene *scene() const { return scene_; }
    engine::SkeletonAnimation *pet() const { return pet_; }
    GameLivelyProp *tool(EGamePropType type) const;
    const std::vector<GameLivelyProp *> &tools() const { return tools_; }

    // Where a finger picks the tool up: the middle of its armature.
    static engine::Vec2 Grip(GameLivelyProp *tool);
    // The finger takes the tool up (down, a frame, a first move, a frame).
    void PickUp(GameLivelyProp *tool);
    // One frame of the drag: the finger goes on round a circle that keeps the middle of the held
    // tool's Trigger rectangle round the point, then the frame runs.
    void MoveRound(const engine::Vec2 &middle, int frame);
    // The middle of the three fur knots on the pet's head (the comb's dirt), and of the pet, where
    // the comb finds nothing to do.
    engine::Vec2 KnotsMiddle() const;
    engine::Vec2 PetMiddle() const;
    void PutDown();

private:
    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    engine::SkeletonAnimation *pet_ = nullptr;
    std::vector<GameLivelyProp *> tools_;
    std::string failure_;
    engine::Vec2 finger_;
    // From the held tool's Trigger middle to the finger.
    engine::Vec2 hold_;
};
