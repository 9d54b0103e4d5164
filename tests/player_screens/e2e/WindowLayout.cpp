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
        // Coming from the button, the pointer only enters the picture; the move after it is the
        // input that brings faded controls back, however long they have been away.
        player.moveTo(kRest);
        player.moveTo(kRest + QPoint(1, 0));
        return player.waitForImage(helpButtonLit);
    }

    QImage stillPicture(PlayerSession& player)
    {
        for (int attempt = 0; attempt < 10; ++attempt)
        {
            const QImage before = player.grab();
            if (!redraw(player))
                return {};
            const QImage after = player.grab();
            if (changedShare(before, after, kPicture) < 0.01)
                return after;
        }
        return {};
    }
}
