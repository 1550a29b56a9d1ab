#pragma once
// The moment of a hit that reaches the care tool that hits: its own three hit frames, the target's
// start, sign and end frames, and a release that another tool causes.
enum EGamePropOnHitTimeType : int {
    kPropOnHitFirstFrame = 1,
    kPropOnHitSecondFrame = 2,
    kPropOnHitThirdFrame = 3,
    kPropOnHitTargetStart = 4,
    kPropOnHitTargetSign = 5,
    kPropOnHitTargetEnd = 6,
    kPropOnHitReleasedByOther = 7,
};
