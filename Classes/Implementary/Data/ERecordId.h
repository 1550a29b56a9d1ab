#pragma once
// The numbered save slots. Slot n is described by row n + 1 of the record-key table, which gives its
// settings-store key and the value type it takes.
enum ERecordId {
    kRecordMusicOn = 0,          // bool, default true
    kRecordEffectOn = 1,         // bool, default true
    kRecordCoins = 2,            // int, default 100
    kRecordGems = 3,             // int, default 0
    kRecordUnlockedEconomy = 4,  // string, brace list of economy ids unlocked for good
    kRecordPaintings = 5,        // string, brace list of saved picture names
    kRecordMission = 6,          // string, one record per mission under the key + mission id
    kRecordTutorStep = 7,        // int, default 1
    kRecordPaintingPlaces = 8,   // int, default 4
    kRecordRandomWeights = 9,    // string, bracket list of (random id, weight) pairs
    kRecordRated = 10,           // bool, default false
    kRecordJigsawPieces = 11,    // int, 0 to 6
    kRecordChinese = 12,         // bool, default false: texts and art in Chinese
    kRecordSkinMaozi = 13,       // int, -1: outfit piece on "skin_maozi"
    kRecordSkinShangyi = 14,     // int, -1: outfit piece on "skin_shangyi"
    kRecordSkinKuzi = 15,        // int, -1: outfit piece on "skin_kuzi"
    kRecordSkinXiezi = 16,       // int, -1: outfit piece on "skin_xiezi"
    kRecordSkinShipin = 17,      // int, -1: outfit piece on "skin_shipin"
    kRecordSkinTaozhuang = 18,   // int, -1: the whole-suit outfit
    kRecordCount = 19,
};
