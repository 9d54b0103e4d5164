#include "WindowLayout.hpp"

namespace ScreensE2E
{
    namespace
    {
        // Whether the help button shows at full strength: neither faded out nor dimmed by the
        // pointer.
        bool helpButtonLit(const QImage& image)
        {
            return countColour(image, iconAt(kHelp), Qt::white) > 30;
        }
    }

    QRect iconAt(QPoint centre)
    {
        return {centre - QPoint(12, 12), QSize(24, 24)};
    }

    bool showsBadge(const QImage& image, QColor colour)
    {
        return countColour(image, kBadges, colour) > 150;
    }

    bool redraw(PlayerSession& player)
    {
        player.moveTo(kHelp);
        if (!player.waitForImage([](const QImage& i) { return !helpButtonLit(i); }))
            return false;
        player.moveTo(kRest);
        return player.waitForImage(helpButtonLit);
    }
}
