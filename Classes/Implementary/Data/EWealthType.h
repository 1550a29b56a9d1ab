#pragma once
// The two currencies of the economy.
enum EWealthType {
    kWealthCoin = 0,
    kWealthGem = 1,
};
