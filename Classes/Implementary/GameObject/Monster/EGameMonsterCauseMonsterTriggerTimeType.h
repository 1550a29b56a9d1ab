#pragma once
// The moment at which a lively monster tells the monsters its row lists to appear or disappear.
enum EGameMonsterCauseMonsterTriggerTimeType {
    kCauseMonsterTriggerOnHit = 1,
    kCauseMonsterTriggerOnTrigger = 2,
    kCauseMonsterTriggerOnDone = 3,
};
