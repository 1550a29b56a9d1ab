#pragma once
// The six toys and pieces of furniture by index; the goods table's id is the index + 1.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameGoodType : int {
    kGoodPhonograph = 0,  // music player
    kGoodBall = 1,
    kGoodWaterPistol = 2,  // water gun
    kGoodWindUpMouse = 3,
    kGoodChuang = 4,  // bed
    kGoodChe = 5,     // toy car
    kGoodTypeCount = 6,
};
