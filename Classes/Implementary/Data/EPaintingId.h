#pragma once
// The six paintings by their table id, 1 to 6.
enum EPaintingId {
    kPaintingFirst = 1,
    kPaintingLast = 6,
    kPaintingCount = 6,
};
