#pragma once
// The five screens of the game.
enum EGameScreenID {
    kScreenNone = 0,
    kScreenLogo = 1,
    kScreenLoading = 2,
    kScreenHomePage = 3,
    kScreenGameSelect = 4,
    kScreenGamePlay = 5,
};
