#pragma once
// Positions inside one event list of a table row: the event id first, then its parameters.
enum EGameProcessParmIndex {
    kParmIndexId = 0,
    kParmIndex1 = 1,
    kParmIndex2 = 2,
    kParmIndex3 = 3,
    kParmIndex4 = 4,
    kParmIndex5 = 5,
    kParmIndex6 = 6,
};
