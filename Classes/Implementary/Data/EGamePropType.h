#pragma once
// The 16 props by index; the prop table's id is the index + 1. 0 to 9 are the care tools, 10 to 15 the
// clothing categories of the wardrobe.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGamePropType : int {
    kPropComb = 0,
    kPropShower = 1,
    kPropBodyWash = 2,
    kPropBathPuff = 3,
    kPropShower2 = 4,
    kPropHairDryer = 5,
    kPropTowel = 6,
    kPropEyeDrops = 7,
    kPropTweezers = 8,
    kPropNailClippers = 9,
    kPropCloth0 = 10,
    kPropCloth1 = 11,
    kPropCloth2 = 12,
    kPropCloth3 = 13,
    kPropCloth4 = 14,
    kPropCloth5 = 15,
    kPropTypeCount = 16,
};
