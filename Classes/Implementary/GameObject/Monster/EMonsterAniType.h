#pragma once
// Which of a monster row's five animations: the index into its AniID list.
enum EMonsterAniType {
    kMonsterAniNone = -1,
    kMonsterAniTrigger = 0,
    kMonsterAniIdle = 1,
    kMonsterAniAction = 2,
    kMonsterAniHit = 3,
    kMonsterAniDone = 4,
};
