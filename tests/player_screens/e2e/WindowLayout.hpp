// Where the player's 840 x 712 window (title bar 32 high) shows what the end-to-end tests check,
// and the component library's colours that tell its screens apart.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

namespace ScreensE2E
{
    inline const QColor kInteractive(0x5a, 0xe4, 0xaa);  // verified badge, buttons
    inline const QColor kAttention(0xff, 0x72, 0x5c);    // tampered badge, error illustration
    inline const QColor kSecondary(0xad, 0xad, 0xad);    // "Verifying..." badge, recorded stretches

    inline const QSize kWindowSize(840, 712);
    inline const QRect kBadges(4, 36, 300, 26);
    inline const QRect kPicture(0, 110, 840, 470);
}
