/*
 * Turns the parsed tree into timeline data: top-level prft boxes pair NTP wall-clock times with
 * media times, and a uuid box with a known user type holds a table of UTC offsets. extractSegments
 * converts each pair to milliseconds with ntpToUtcMs and mediaTimeToMs, using the first track's
 * timescale from getTimescale, and starts a new stretch wherever wall-clock time jumps ahead of
 * media time. extractUtcOffsets reads the offset table as big-endian 16-byte records.
 */
#include "TimelineExtractor.hpp"

#include "BoxLookup.hpp"
#include "MovieLookup.hpp"

#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/File.hpp>
#include <ISOBMFF/MDHD.hpp>
#include <PRFT.hpp>
#include <UUID.hpp>

#include <ISOBMFF/Parser.hpp>

#include <QDebug>

#include <cmath>
#include <limits>

namespace OFXParser
{
    namespace
    {
        // Matched as text against each uuid box's user type.
        const char* const timeZoneUserType = "a5553e8cacaa4c89b4cef2c67844e5fe";
        // Milliseconds from the NTP epoch to the Unix epoch, subtracted to turn NTP times into UTC
        // epoch milliseconds.
        constexpr int64_t msFrom1900To1970 = 2208988800000;
    }

    uint64_t ntpToUtcMs(uint32_t seconds, uint32_t fraction)
    {
        // Rounding up means any nonzero fraction adds at least one millisecond.
        const double f = std::ceil(fraction * 2.3283064365386963e-7);
        // Widened to 64 bits before multiplying, since seconds times 1000 overflows 32 bits for
        // any value past 4294967 seconds.
        const double s = static_cast<double>(static_cast<int64_t>(seconds) * 1000);
        const double x = f + s - static_cast<double>(msFrom1900To1970);
        // A time before 1970 keeps the two's-complement pattern of its truncated value.
        return static_cast<uint64_t>(static_cast<int64_t>(x));
    }

    uint64_t mediaTimeToMs(uint64_t mediaTime, uint32_t timescale)
    {
        // The 128-bit product keeps mediaTime * 1000 from wrapping; for example, 90000 units at
        // timescale 90000 give 1000 ms. The timescale must be nonzero.
        const unsigned __int128 ms = static_cast<unsigned __int128>(mediaTime) * 1000 / timescale;
        return ms > std::numeric_limits<uint64_t>::max() ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(ms);
    }

    TimelineExtractor::TimelineExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent)
        : QObject(parent), parser(std::move(parser))
    {
    }

    uint32_t TimelineExtractor::getTimescale() const
    {
        // Only the first track's media header counts; a missing trak, mdia or mdhd yields 0, which
        // callers treat as having no timescale.
        const auto trak = firstTrack(*parser);
        if (!trak)
            return 0;
        const auto mdia = childBox<ISOBMFF::ContainerBox>(*trak, "mdia");
        if (!mdia)
        {
            qDebug() << "Mdia box not found.";
            return 0;
        }
        const auto mdhd = childBox<ISOBMFF::MDHD>(*mdia, "mdhd");
        if (!mdhd)
        {
            qDebug() << "Mdhd box not found.";
            return 0;
        }
        return mdhd->GetTimescale();
    }

    QList<TimelineSegment> TimelineExtractor::extractSegments() const
    {
        const uint32_t timescale = getTimescale();
        // This check also keeps mediaTimeToMs from dividing by zero.
        if (timescale == 0)
        {
            qInfo() << "Failed to get timescale.";
            return {};
        }
        const auto file = parser->GetFile();
        if (!file)
        {
            qInfo() << "File does not exist.";
            return {};
        }

        QList<TimelineSegment> segments;
        uint64_t               prevUtc   = 0;
        uint64_t               prevMedia = 0;
        // Points are taken in the order GetBoxes returns them; a box that is not a PRFT is skipped
        // without touching prevUtc or prevMedia.
        for (const auto& box : file->GetBoxes("prft"))
        {
            const auto prft = std::dynamic_pointer_cast<ISOBMFF::PRFT>(box);
            if (!prft)
                continue;
            const uint64_t utc   = ntpToUtcMs(prft->GetNTPSeconds(), prft->GetNTPFraction());
            const uint64_t media = mediaTimeToMs(prft->GetMediaTime(), timescale);

            if (segments.isEmpty())
                segments.append({utc, media, 0, 0});
            else
            {
                // Wall-clock time running ahead of media time by more than a millisecond means
                // recording paused: the next stretch begins here. Differences wrap when time
                // goes backwards, which also opens a stretch.
                const double du = static_cast<double>(utc - prevUtc);
                const double dm = static_cast<double>(media - prevMedia);
                // For example, after a point at utc 2000, media 1000, a point at utc 10000, media
                // 2000 gives du 8000 and dm 1000: the open stretch ends, and a new one starts at
                // utc 10000, media 2000. Equal steps, or a wall-clock lead of at most 1 ms,
                // continue the stretch.
                if (du > dm + 1.0)
                {
                    // The closed stretch ends at the current point's media time but at the
                    // previous point's wall-clock time.
                    segments.last().mediaEnd = media;
                    segments.last().utcEnd   = prevUtc;
                    segments.append({utc, media, 0, 0});
                }
            }
            prevUtc   = utc;
            prevMedia = media;
        }

        if (!segments.isEmpty())
        {
            TimelineSegment& last = segments.last();
            last.mediaEnd         = prevMedia;
            // No later point ends the last stretch, so its wall-clock end is extrapolated from its
            // media duration: a stretch starting at utc 10000 with media 2000 to 5000 gets utcEnd
            // 13000.
            last.utcEnd           = last.utcStart + last.mediaEnd - last.mediaStart;
        }
        return segments;
    }

    QMap<uint64_t, int> TimelineExtractor::extractUtcOffsets() const
    {
        const auto file = parser->GetFile();
        if (!file)
        {
            qInfo() << "File does not exist.";
            return {};
        }

        QMap<uint64_t, int> offsets;
        for (const auto& box : file->GetBoxes("uuid"))
        {
            const auto uuid = std::dynamic_pointer_cast<ISOBMFF::UUID>(box);
            if (!uuid || uuid->GetUserType() != timeZoneUserType)
                continue;

            ISOBMFF::BinaryDataStream table(uuid->GetPayload(), 0);
            // Each record is two big-endian 64-bit values, the instant and then the offset in
            // milliseconds; a payload cut short makes the read throw, which ends the run as
            // kNotSigned.
            while (table.HasBytesAvailable())
            {
                const uint64_t instant  = table.ReadBigEndianUInt64();
                const auto     offsetMs = static_cast<int64_t>(table.ReadBigEndianUInt64());
                // Integer division truncates toward zero, so -3600500 ms becomes -3600 s; a
                // repeated instant keeps the later offset, because insert replaces the existing
                // value.
                offsets.insert(instant, static_cast<int>(offsetMs / 1000));
            }
            // Only the first matching uuid box is read; any later one is ignored.
            break;
        }
        return offsets;
    }
}
