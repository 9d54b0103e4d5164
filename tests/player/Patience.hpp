#pragma once

namespace PlayerTest
{
    // How long a test waits for a state before it counts the wait as a hang: long enough for a
    // machine that runs many media tests at once. Tests wait for states, never for a time.
    constexpr int kPatienceMs = 60000;
}
