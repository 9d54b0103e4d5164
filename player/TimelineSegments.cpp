#include "TimelineSegments.hpp"

namespace SecuredPlayer
{
    namespace
    {
        // 10000-01-01T00:00:00Z: dates from then on cannot be written with four-digit years.
        constexpr uint64_t kLatestPlausibleMs = 253402300800000ULL;
        // A recording longer than this is not one a camera exports; it would also make the
        // fit-to-recording zoom vanishingly small.
        constexpr uint64_t kLongestRecordingMs = 366ULL * 24 * 60 * 60 * 1000;

        template <typename Predicate>
        int firstSegment(const QList<TimelineSegment>& segments, Predicate matches)
        {
            for (int i = 0; i < segments.size(); ++i)
            {
                if (matches(segments.at(i)))
                    return i;
            }
            return -1;
        }
    }

    int segmentHoldingMedia(const QList<TimelineSegment>& segments, uint64_t mediaMs)
    {
        return firstSegment(segments, [mediaMs](const TimelineSegment& s) { return s.mediaStart <= mediaMs && mediaMs < s.mediaEnd; });
    }

    int segmentHoldingUtc(const QList<TimelineSegment>& segments, uint64_t utcMs)
    {
        return firstSegment(segments, [utcMs](const TimelineSegment& s) { return s.utcStart <= utcMs && utcMs < s.utcEnd; });
    }

    int segmentEndingAfterUtc(const QList<TimelineSegment>& segments, uint64_t utcMs)
    {
        return firstSegment(segments, [utcMs](const TimelineSegment& s) { return utcMs < s.utcEnd; });
    }

    QString timelineDefect(const QList<TimelineSegment>& segments)
    {
        for (int i = 0; i < segments.size(); ++i)
        {
            const TimelineSegment& s = segments.at(i);
            // A stretch may be empty: a single reference point, or the last one after a pause, makes one.
            if (s.utcEnd < s.utcStart || s.mediaEnd < s.mediaStart)
                return QStringLiteral("segment %1 ends before it starts").arg(i);
            if (s.utcEnd > kLatestPlausibleMs || s.mediaEnd > kLatestPlausibleMs)
                return QStringLiteral("segment %1 lies beyond the year 9999").arg(i);
            if (i > 0 && (s.utcStart < segments.at(i - 1).utcEnd || s.mediaStart < segments.at(i - 1).mediaEnd))
                return QStringLiteral("segment %1 starts before the one before it ends").arg(i);
        }
        if (!segments.isEmpty() && segments.last().utcEnd - segments.first().utcStart > kLongestRecordingMs)
            return QStringLiteral("the recording spans more than a year");
        return {};
    }
}
