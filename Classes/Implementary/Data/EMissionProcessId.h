#pragma once
// The kind of action a mission counts: the mission row's "ProcessId". Kinds 1 and 2 name where the
// row keeps the mission's target; every other kind needs one step.
enum EMissionProcessId : int {
    kMissionProcessNone = 0,
    kMissionProcess1 = 1,        // target in Parm[3]
    kMissionProcess2 = 2,        // target in Parm[1]
    kMissionProcessMore = 5,     // the More button
    kMissionProcessShare = 6,    // the Share button
    kMissionProcessComment = 7,  // the Comment button
};
