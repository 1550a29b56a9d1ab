/*
 * Runs Xvfb as a child process for the lifetime of the object and points DISPLAY at it. The
 * constructor learns the display number through a pipe, and a failure on the way leaves the
 * display name empty with a reason set. The destructor stops the server and puts the environment
 * back.
 */
#include "support/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

VirtualDisplay::VirtualDisplay() {
    const char *xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) {
        why_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe for Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        // Xvfb writes the display number it picked to the descriptor and keeps it to itself otherwise.
        std::string fd = std::to_string(fds[1]);
        execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
              static_cast<char *>(nullptr));
        // Reached only when execl fails; _exit ends the child without running the test program's
        // exit handlers.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies unheard ends the read at once instead
    // of at the timeout.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        why_ = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd wait = {fds[0], POLLIN, 0};
    char c = 0;
    // A few seconds at most: a server that does not answer is treated as missing.
    while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        why_ = "Xvfb did not start";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        // Keeps the destructor from signalling a process already reaped.
        pid_ = -1;
        return;
    }
    display_ = ":" + number;
    const char *previous = std::getenv("DISPLAY");
    had_display_ = previous != nullptr;
    if (previous) previous_display_ = previous;
    setenv("DISPLAY", display_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!display_.empty()) {
        if (had_display_)
            setenv("DISPLAY", previous_display_.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
}
