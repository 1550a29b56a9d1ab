#pragma once
// Every piece of interface is a view, known by this id (a row of the view table).
enum EViewId {
    kViewNone = 0,
    kViewLogo = 1,
    kViewLoading = 2,
    kViewGameLock = 3,
    kViewBackground = 4,
    kViewHomePage = 5,
    kViewGameSelect = 6,
    kViewFrameMenu = 7,
    kViewMsgBox = 8,
    kViewSnapshot = 9,
    kViewShop = 10,
    kViewGamePass = 11,
    kViewReward = 12,
    kViewTutor = 13,
    kViewMission = 14,
    kViewGameMenu = 15,
    kViewGameContent = 16,
    kViewGameCompetition = 17,
    kViewGamePhotography = 18,
};

constexpr int kViewIdFirst = kViewLogo;
constexpr int kViewIdLast = kViewGamePhotography;
