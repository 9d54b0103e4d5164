/*
 * Finds a recording's segment by media time or by wall-clock time, and filters out segments whose
 * bounds cannot be drawn, logging each one it leaves out.
 */
#include "TimelineSegments.hpp"

#include <QDebug>

namespace SecuredPlayer
{
    namespace
    {
        // 10000-01-01T00:00:00Z: dates from then on cannot be written with four-digit years.
        constexpr uint64_t kLatestPlausibleMs = 253402300800000ULL;
    }

    int segmentHoldingMedia(const QList<TimelineSegment>& segments, uint64_t mediaMs)
    {
        for (int i = 0; i < segments.size(); ++i)
        {
            // The interval is half-open: a time equal to mediaEnd belongs to the following
            // segment. An empty segment, with start equal to end, never matches.
            if (segments.at(i).mediaStart <= mediaMs && mediaMs < segments.at(i).mediaEnd)
                return i;
        }
        return -1;
    }

    int segmentForUtc(const QList<TimelineSegment>& segments, uint64_t utcMs)
    {
        int next = -1;
        for (int i = 0; i < segments.size(); ++i)
        {
            const TimelineSegment& s = segments.at(i);
            if (s.utcStart <= utcMs && utcMs < s.utcEnd)
                return i;
            // Tracks the nearest later start. For example, with wall-clock segments [100, 200),
            // [50, 80) and [300, 400), the time 90 lies in none of them, and index 0 wins with
            // start 100. The strict < keeps the lowest index among equal starts.
            if (utcMs < s.utcStart && (next < 0 || s.utcStart < segments.at(next).utcStart))
                next = i;
        }
        return next;
    }

    QString segmentDefect(const TimelineSegment& segment)
    {
        // A segment may be empty: a single reference point, or the last one after a pause, makes one.
        if (segment.utcEnd < segment.utcStart || segment.mediaEnd < segment.mediaStart)
            return QStringLiteral("it ends before it starts");
        // Only the end is tested: after the first check the start is no later than the end, so it
        // is in range too.
        if (segment.utcEnd > kLatestPlausibleMs)
            return QStringLiteral("it lies beyond the year 9999");
        return {};
    }

    QList<TimelineSegment> drawableSegments(const QList<TimelineSegment>& segments)
    {
        QList<TimelineSegment> drawable;
        drawable.reserve(segments.size());
        for (int i = 0; i < segments.size(); ++i)
        {
            const TimelineSegment& s      = segments.at(i);
            const QString          defect = segmentDefect(s);
            if (defect.isEmpty())
                drawable.append(s);
            else
                qInfo().noquote() << QStringLiteral("Timeline segment %1 dropped, %2: UTC %3 to %4 ms, media %5 to %6 ms")
                                         .arg(i)
                                         .arg(defect)
                                         .arg(s.utcStart)
                                         .arg(s.utcEnd)
                                         .arg(s.mediaStart)
                                         .arg(s.mediaEnd);
        }
        return drawable;
    }
}
