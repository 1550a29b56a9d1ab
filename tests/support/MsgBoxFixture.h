#pragma once
// The message box's layout for tests (every node under its parent, the buttons touch-enabled, no
// art), and a finger for its buttons.
#include <string>

namespace engine {
class Harness;
}

class MsgBoxView;

// The layout file of view 8: a 500 x 400 board at (320, 560) of a 640 x 960 screen, its buttons
// 160 x 70 ("Image_no" at y 60) and the native advertisement's panel 405 x 316.
std::string MsgBoxLayout();

// Waits until the button of the live box is enabled (its 0.8 s guard is over), taps its centre and
// runs the frames until the box has hidden and its callback has run (which may show the next box).
// False, with a test failure, when the box is not live, the button is not visible or the box does
// not hide within 3 s.
bool PressMsgBoxButton(engine::Harness &harness, const std::string &button);
// Taps the icon of the live unlock celebration, then lets the close's fade and a burst's wait run
// out. False (a test failure) when the celebration does not show.
bool CloseUnlockPanel(engine::Harness &harness);

// Builds view 8 when it is not live, puts it on the running scene as a screen does (until screens
// open their views) and opens it: hidden, its buttons working.
MsgBoxView *OpenMsgBox();

// Whether the live box is up (its "Panel_bg" visible), and the message it shows.
bool MsgBoxShown();
std::string MsgBoxText();
