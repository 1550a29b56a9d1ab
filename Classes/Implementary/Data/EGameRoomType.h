#pragma once
// The five rooms by index; the room table's id is the index + 1, and room = game state - 3.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum EGameRoomType : int {
    kRoomNone = -1,
    kRoomInteractive = 0,
    kRoomShower = 1,
    kRoomPhotography = 2,
    kRoomDressup = 3,
    kRoomKitchen = 4,
    kRoomTypeCount = 5,
};
