// The keyboard map that the X server applies, as the window's key events need it to find the
// Latin key of a physical key (LatinKeys).
#pragma once

#include "LatinKeys.hpp"

namespace Orvane
{
    // Reads the X server's current keyboard map through the application's own connection, so that
    // a layout switched while the program runs counts at once. Null when the application does not
    // run on X11 or the map cannot be read.
    Keymap currentX11Keymap();
}
