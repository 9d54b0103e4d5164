#pragma once

#include <chrono>
#include <string>

namespace ShellTest
{
    // Waits up to `timeout` for a mapped top-level window titled `title` on the X display of
    // DISPLAY and asks it to close, as a window manager's close button does (WM_DELETE_WINDOW).
    // Returns whether such a window was found.
    bool closeWindowTitled(const std::string& title, std::chrono::milliseconds timeout);
}
