#pragma once
// How far a prop has come with its monster targets, as the tool menu counts them.
struct PropTargetCountInfo {
    int cleared = 0;
    int total = 0;
    // Some target refuses to be triggered by this prop.
    bool refused = false;
};
