// Where the player's 840 x 712 window (title bar 32 high) shows what the end-to-end tests check,
// the component library's colours that tell its screens apart, and a way to make it draw anew.
#pragma once

#include "PlayerSession.hpp"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ScreensE2E
{
    inline const QColor kInteractive(0x5a, 0xe4, 0xaa);  // verified badge, buttons
    inline const QColor kAttention(0xff, 0x72, 0x5c);    // tampered badge, error illustration
    inline const QColor kSecondary(0xad, 0xad, 0xad);    // "Verifying..." badge, recorded stretches

    inline const QSize  kWindowSize(840, 712);
    inline const QRect  kBadges(4, 36, 300, 26);
    inline const QRect  kPicture(0, 110, 840, 470);
    inline const QPoint kHelp(808, 622);
    // Over the picture, where the pointer changes nothing that shows.
    inline const QPoint kRest(420, 300);

    // The 24 x 24 icon of a button.
    QRect iconAt(QPoint centre);
    // The verdict badge is shown once the colour of a verdict fills part of the badge strip.
    bool showsBadge(const QImage& image, QColor colour);
    // Makes the player screen draw new frames that leave playback alone: the pointer goes onto
    // the help button, which dims under it, and off again over the picture, where its next move
    // brings faded controls back; each time until the button shows it. Whatever the button showed before, at
    // least one new frame is drawn. The player handles input in order, after what it was told
    // before, so a window that drew this shows the states that the player had reached by then.
    bool redraw(PlayerSession& player);
    // The window once its picture holds still: the same before and after the window drew new
    // frames. A null image when the picture still moved after ten tries, or a frame did not come.
    QImage stillPicture(PlayerSession& player);
}
