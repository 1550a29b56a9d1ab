#pragma once
// The single owner of the player's saved state; its start-up loads the game tables first of all.
class UserInfo {
public:
    static UserInfo *SharedUserInfo();

    // Loads the game tables; false, and nothing else set up, when one of them fails to load.
    bool Initialize();
    // Shutdown: last of all the engine's autorelease-pool manager is destroyed.
    void Clear();

private:
    UserInfo() = default;
    ~UserInfo() = default;
};
