#pragma once
// The six paintings by their table id, 1 to 6.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EPaintingId : int {
    kPaintingFirst = 1,
    kPaintingLast = 6,
    kPaintingCount = 6,
};
