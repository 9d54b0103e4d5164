#pragma once

#include <ParseResults.hpp>

#include <QList>
#include <QString>

#include <cstdint>

namespace SecuredPlayer
{
    // Lookups in a recording's segments. All comparisons are unsigned, so a negative time read
    // as unsigned lies after every segment. Each returns the index of the first matching
    // segment, or -1.
    int segmentHoldingMedia(const QList<TimelineSegment>& segments, uint64_t mediaMs);
    int segmentHoldingUtc(const QList<TimelineSegment>& segments, uint64_t utcMs);
    // The first segment that ends after the time (it holds it, or the time lies before it).
    int segmentEndingAfterUtc(const QList<TimelineSegment>& segments, uint64_t utcMs);

    // Why a timeline read from a file cannot drive the player, or an empty string when it can:
    // its segments must each end after they start, follow one another in both clocks, lie
    // within the years a date can show, and together span at most a year.
    QString timelineDefect(const QList<TimelineSegment>& segments);
}
