#pragma once

#include "ParseResults.hpp"

#include <QObject>

#include <memory>

namespace ISOBMFF
{
    class Parser;
}

namespace OFXParser
{
    // The recorded stretches of an export (from its top-level prft reference points) and the
    // UTC offsets in force during the recording (from its time-zone uuid box).
    class TimelineExtractor : public QObject
    {
        Q_OBJECT

    public:
        explicit TimelineExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent = nullptr);

        QList<TimelineSegment> extractSegments() const;
        // Throws std::runtime_error when the table's length is not a multiple of 16 bytes.
        QMap<uint64_t, int> extractUtcOffsets() const;
        // Media time units per second of the first track; 0 when it cannot be found.
        uint32_t getTimescale() const;

    private:
        std::shared_ptr<ISOBMFF::Parser> parser;
    };

    // NTP time (seconds since 1900 and a 2^-32 s fraction, rounded up to the millisecond) as
    // UTC epoch milliseconds.
    uint64_t ntpToUtcMs(uint32_t seconds, uint32_t fraction);

    // mediaTime in timescale units as milliseconds, without overflow; saturates at the
    // largest value.
    uint64_t mediaTimeToMs(uint64_t mediaTime, uint32_t timescale);
}
