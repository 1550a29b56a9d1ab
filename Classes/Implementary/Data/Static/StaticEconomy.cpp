/*
 * Makes an autoreleased economy row whose amounts are zero until filled in.
 */
#include "Implementary/Data/Static/StaticEconomy.h"

StaticEconomy *StaticEconomy::Create(int class_id) {
    StaticEconomy *economy = new StaticEconomy(class_id);
    economy->autorelease();
    return economy;
}
