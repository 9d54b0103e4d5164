#pragma once

#include <QString>

namespace SecuredPlayer
{
    // Whether a time format shows a 12-hour clock: it holds the upper-case day-half marker "AP".
    // A lower-case "ap" alone does not count.
    bool usesTwelveHourClock(const QString& longTimeFormat);

    // The same for the system locale's long time format.
    bool systemUsesTwelveHourClock();

    // The time part that follows a date in the player's texts: " hh:mm:ss AP" on a 12-hour
    // system, " hh:mm:ss" otherwise.
    QString systemClockFormat();
}
