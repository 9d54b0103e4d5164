#pragma once

#include <ParseResults.hpp>

#include <QList>
#include <QString>

#include <cstdint>

namespace SecuredPlayer
{
    // Lookups in a recording's segments. All comparisons are unsigned, so a negative time read
    // as unsigned lies after every segment. Each returns the index of the matching segment, or -1.
    //
    // Segments come in file order, which is media order: in media time they follow one another.
    // In wall-clock time they may overlap or run backwards, where the camera's clock was set
    // back during the recording; then one wall-clock time belongs to several stretches.
    int segmentHoldingMedia(const QList<TimelineSegment>& segments, uint64_t mediaMs);
    // The segment that a wall-clock time seeks into: the first, in file order, that holds it, so
    // that inside an overlap the stretch recorded first wins; otherwise the one that starts
    // soonest after it, so that a time in a gap goes to the next recorded moment. -1 after every
    // segment.
    int segmentForUtc(const QList<TimelineSegment>& segments, uint64_t utcMs);

    // Why a segment read from a file cannot be drawn, or an empty string when it can: it ends
    // before it starts in either clock, or its wall-clock end lies beyond the year 9999.
    QString segmentDefect(const TimelineSegment& segment);
    // The segments that can be drawn, in their order; each one left out is logged with its reason.
    QList<TimelineSegment> drawableSegments(const QList<TimelineSegment>& segments);
}
