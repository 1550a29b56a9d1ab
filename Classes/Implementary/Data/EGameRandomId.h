#pragma once
// The six weighted-random entries by their table id, 1 to 6.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameRandomId : int {
    kGameRandomFirst = 1,
    kGameRandomJigsaw = 6,  // turns completed passes into jigsaw pieces
    kGameRandomLast = 6,
    kGameRandomCount = 6,
};
