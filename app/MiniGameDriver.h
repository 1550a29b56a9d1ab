#pragma once
// The runner's way into the mini games: --mini-game-at enters them for coins on the home page, pet
// selection or play screen (at the first frame after the time with no screen change under way),
// --mini-game then taps that game's list item and the preview's start button as a finger would, and
// --back-at presses the back key.
#include <string>
#include <vector>

class MiniGameDriver {
public:
    // The game's index in the mini games' table for a runner name (hitmouse, findcat, fishing), -1
    // for any other.
    static int GameIndex(const std::string &name);

    void set_enter_frame(long frame) { enter_frame_ = frame; }
    void set_game(int index) { game_ = index; }
    void add_back_frame(long frame) { back_frames_.push_back(frame); }

    // Runs before the frame's main loop.
    void BeforeFrame(long frame);

private:
    // Taps the centre of the named node of the running scene; false when it is not there.
    static bool TapNode(const std::string &name);

    long enter_frame_ = -1;
    int game_ = -1;
    bool entered_ = false;
    bool item_tapped_ = false;
    bool started_ = false;
    std::vector<long> back_frames_;
};
