#pragma once
// Which of a monster row's three sounds: the index into its SoundID list.
enum EMonsterSoundType {
    kMonsterSoundHit = 0,
    kMonsterSoundTrigger = 1,
    kMonsterSoundDone = 2,
};
