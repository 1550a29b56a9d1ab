#pragma once
// The five rooms by index; the room table's id is the index + 1, and room = game state - 3.
enum EGameRoomType {
    kRoomNone = -1,
    kRoomInteractive = 0,
    kRoomShower = 1,
    kRoomPhotography = 2,
    kRoomDressup = 3,
    kRoomKitchen = 4,
    kRoomTypeCount = 5,
};
