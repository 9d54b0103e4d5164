/*
 * Picks the clock format for the player's texts from the system locale's long time format, which
 * shows a 12-hour clock when it holds "AP".
 */
#include "TimeFormats.hpp"

#include <QLocale>

namespace SecuredPlayer
{
    bool usesTwelveHourClock(const QString& longTimeFormat)
    {
        return longTimeFormat.contains(QStringLiteral("AP"), Qt::CaseSensitive);
    }

    bool systemUsesTwelveHourClock()
    {
        return usesTwelveHourClock(QLocale::system().timeFormat(QLocale::LongFormat));
    }

    QString systemClockFormat()
    {
        // Both formats give hours zero-padded to two digits; with "AP" they run from 01 to 12.
        return systemUsesTwelveHourClock() ? QStringLiteral(" hh:mm:ss AP") : QStringLiteral(" hh:mm:ss");
    }
}
