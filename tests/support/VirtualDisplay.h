#pragma once
// A private X server (Xvfb) for the window tests: started on a free display number, stopped at the
// end. Where Xvfb is missing or cannot start, ok() is false and why() says so, and the tests skip.
#include <string>

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string &why() const { return why_; }
    // ":N", also put into DISPLAY while the server runs.
    const std::string &display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
    std::string why_;
    std::string previous_display_;
    bool had_display_ = false;
};
