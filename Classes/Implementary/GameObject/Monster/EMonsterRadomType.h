#pragma once
// The kind of random monster order last prepared by the collection; 0 while none was.
enum EMonsterRadomType {
    kMonsterRadomUnset = 0,
    kMonsterRadomDefault = 1,
};
