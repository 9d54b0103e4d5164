/*
 * Turns the parser's recorded segments into a zoomable wall-clock timeline and keeps it in step
 * with playback. onVideoTimeline takes a file's segments and zone table, rebuilds the event index
 * and the thumbnail provider, computes the fit zoom and the range, then applies media position 0.
 * clearTimeline resets all of this when no segment can be drawn. Positions arrive in media
 * milliseconds through onPositionChanged, which finds the segment holding them and publishes their
 * wall-clock time and jump state. Seeks and jumps go the other way, turning wall-clock times into
 * media positions emitted by requestSeek, with m_currentSegment as the shared reference.
 */
#include "TimelineController.hpp"

#include "TimeFormats.hpp"
#include "TimelineSegments.hpp"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <cmath>

namespace SecuredPlayer
{
    namespace
    {
        // With no timeline the range reads as 0 to one day: width is the first wall-clock
        // millisecond and height the last, as onVideoTimeline fills it.
        const QSizeF kNoTimelineRange(0, TimelineController::kDayMs);
        // Passed to each new ThumbnailController; the id read back from it is the one registered
        // with the engine and later removed.
        const QString kThumbnailProviderId = QStringLiteral("thumbnail");

        // Visible spans of 24 h, 12 h, 6 h, 1 h, 30 min, 5 min, 1 min, 15 s, 5 s and 3 s.
        constexpr std::array<double, 10> kZoomLevels = {1, 2, 4, 24, 48, 288, 1440, 5760, 17280, 28800};

        // The share of the view that the whole recording fills at the fit zoom.
        constexpr double kFitShare = 0.9;

        // Wraps a segment's unsigned wall-clock bounds as the signed right-open interval the event
        // index stores.
        TimelineIndex::Interval intervalOf(const TimelineSegment& segment)
        {
            return {static_cast<int64_t>(segment.utcStart), static_cast<int64_t>(segment.utcEnd)};
        }
    }

    TimelineController::TimelineController(QObject* parent)
        : QObject(parent), m_range(kNoTimelineRange)
    {
    }

    TimelineController::~TimelineController()
    {
        // Unregisters any thumbnail provider, so the engine holds none added by this controller
        // once it is gone.
        dropThumbnailProvider();
    }

    // ---- Setters ----

    bool TimelineController::setZoom(double zoom)
    {
        // Zoom never goes below the fit zoom. Any request under it, including the -1 that
        // decreaseZoom passes below the lowest level, becomes the fit zoom.
        const double clamped = zoom > m_fitZoom ? zoom : m_fitZoom;
        // An unchanged zoom returns false without emitting, and the zoom steps pass that result on
        // to their callers.
        if (clamped == m_zoom)
            return false;
        m_zoom = clamped;
        // Cursor animation is switched off before the new zoom is published; the next position
        // update switches it on again.
        setAnimateCursor(false);
        emit zoomChanged(m_zoom);
        return true;
    }

    void TimelineController::setRange(const QSizeF& range)
    {
        if (range == m_range)
            return;
        m_range = range;
        emit rangeChanged(m_range);
    }

    void TimelineController::setAnimateCursor(bool animate)
    {
        m_animateCursor = animate;
        emit animateCursorChanged(animate);
    }

    void TimelineController::setNextJumpEnabled(bool enabled)
    {
        m_nextJumpEnabled = enabled;
        emit nextJumpEnabledChanged(enabled);
    }

    void TimelineController::setPrevJumpEnabled(bool enabled)
    {
        m_prevJumpEnabled = enabled;
        emit prevJumpEnabledChanged(enabled);
    }

    void TimelineController::setTimestamp(qint64 timestamp)
    {
        m_timestamp = timestamp;
        emit timestampChanged(m_timestamp);
    }

    // ---- Zoom ----

    bool TimelineController::increaseZoom()
    {
        // The levels ascend, so the first one above the current zoom is the next closer one; at or
        // past the last level nothing changes and false is returned.
        for (double level : kZoomLevels)
        {
            if (level > m_zoom)
                return setZoom(level);
        }
        return false;
    }

    bool TimelineController::decreaseZoom()
    {
        double lower = -1;
        for (double level : kZoomLevels)
        {
            // Keeps the last, so the largest, level below the current zoom. Example: at zoom 24
            // this picks 4.
            if (level < m_zoom)
                lower = level;
        }
        return setZoom(lower);
    }

    void TimelineController::toggleMaxZoom()
    {
        setZoom(m_zoom == m_fitZoom ? kZoomLevels.back() : m_fitZoom);
    }

    // ---- Time mapping ----

    qint64 TimelineController::mediaToUtcTs(const TimelineSegment& segment, quint64 mediaMs) const
    {
        // Interpolates linearly: the share of the segment's media span already played is applied
        // to its wall-clock span. Example: media [0, 4000) over wall clock [10000, 12000) maps
        // media 1000 to 1000/4000*2000+10000 = 10500. The cast truncates toward zero.
        const double intoSegment = static_cast<double>(mediaMs - segment.mediaStart);
        const double mediaSpan   = static_cast<double>(segment.mediaEnd - segment.mediaStart);
        const double utcSpan     = static_cast<double>(segment.utcEnd - segment.utcStart);
        return static_cast<qint64>(intoSegment / mediaSpan * utcSpan + static_cast<double>(segment.utcStart));
    }

    // Inside an overlap (the camera's clock was set back, so the same wall-clock minutes were
    // recorded twice) a wall-clock time maps into the stretch recorded first. The later one stays
    // reachable by playing on, by the jumps, and at the times that only it holds.
    qint64 TimelineController::utcToMediaTs(qint64 utcMs) const
    {
        // Gives -1 when no segment holds the time, and then media position 0 is returned.
        const int index = segmentForUtc(m_segments, static_cast<uint64_t>(utcMs));
        return index < 0 ? 0 : utcToMediaIn(m_segments.at(index), utcMs);
    }

    qint64 TimelineController::utcToMediaIn(const TimelineSegment& s, qint64 utcMs)
    {
        const auto t = static_cast<uint64_t>(utcMs);
        // Times at or before the start, and segments without wall-clock length, map to the
        // segment's first media millisecond. This also keeps the division below from dividing by
        // zero.
        if (t <= s.utcStart || s.utcEnd <= s.utcStart)
            return static_cast<qint64>(s.mediaStart);
        const double intoSegment = static_cast<double>(t - s.utcStart);
        const double utcSpan     = static_cast<double>(s.utcEnd - s.utcStart);
        const double mediaSpan   = static_cast<double>(s.mediaEnd - s.mediaStart);
        // Example: wall clock [10000, 12000) over media [0, 4000) maps 10500 to 500/2000*4000 =
        // 2000. The result is rounded to the nearest value, unlike the truncation in the other
        // direction.
        return static_cast<qint64>(std::llround(intoSegment / utcSpan * mediaSpan + static_cast<double>(s.mediaStart)));
    }

    // ---- Play position and jumps ----

    void TimelineController::onPositionChanged(qlonglong position)
    {
        // A position outside every segment leaves the timestamp, the segment and the jump state as
        // they were.
        const int index = segmentHoldingMedia(m_segments, static_cast<uint64_t>(position));
        if (index < 0)
            return;
        if (index != m_currentSegment)
        {
            setAnimateCursor(false);
            m_currentSegment = index;
        }
        setTimestamp(mediaToUtcTs(m_segments.at(index), static_cast<quint64>(position)));
        // Reads the timestamp and segment just set, so it has to run after both are updated.
        updateJumpEnabled(m_timestamp);
        setAnimateCursor(true);
    }

    // The jumps start from the segment that holds the play position in media time, never from a
    // lookup by wall-clock time, which an overlap would make ambiguous; "next" and "previous"
    // follow the recording's order.
    void TimelineController::updateJumpEnabled(qint64 t)
    {
        if (m_segments.isEmpty())
        {
            setNextJumpEnabled(false);
            setPrevJumpEnabled(false);
            return;
        }
        // m_currentSegment is a valid index here: it is reset to 0 with each new segment list and
        // only ever set to indices found in that list.
        const TimelineSegment& s = m_segments.at(m_currentSegment);
        // Previous is possible past this segment's start, or when an earlier segment exists.
        // Example: in segment 0 spanning [1000, 5000), time 1000 disables it.
        setPrevJumpEnabled(static_cast<qint64>(s.utcStart) < t || m_currentSegment > 0);
        // Next is possible before the segment's last millisecond, utcEnd - 1, or when a later
        // segment exists.
        setNextJumpEnabled(t < static_cast<qint64>(s.utcEnd) - 1 || m_currentSegment + 1 < m_segments.size());
    }

    void TimelineController::jumpNext()
    {
        if (m_segments.isEmpty())
            return;
        // Next first goes to the current segment's last millisecond and only from there to the
        // start of the following segment.
        const qint64 lastMs = static_cast<qint64>(m_segments.at(m_currentSegment).utcEnd) - 1;
        if (m_timestamp < lastMs)
            seekInSegment(m_currentSegment, lastMs);
        else if (m_currentSegment + 1 < m_segments.size())
            seekInSegment(m_currentSegment + 1, static_cast<qint64>(m_segments.at(m_currentSegment + 1).utcStart));
    }

    void TimelineController::jumpPrev(bool force)
    {
        if (m_segments.isEmpty())
            return;
        // A forced jump starts from the previous jump's target instead of the play position, so it
        // moves on even when the position has not changed yet.
        const int              index = force ? m_lastJumpSegment : m_currentSegment;
        const qint64           ref   = force ? m_lastJumpTarget : m_timestamp;
        const TimelineSegment& s     = m_segments.at(index);
        int                    targetSegment = index;
        qint64                 target        = ref;
        // Past the segment's start, the jump goes to that start; otherwise it goes to the previous
        // segment's last millisecond. At the start of the first segment it seeks to ref itself.
        if (static_cast<qint64>(s.utcStart) < ref)
            target = static_cast<qint64>(s.utcStart);
        else if (index > 0)
        {
            targetSegment = index - 1;
            target        = static_cast<qint64>(m_segments.at(targetSegment).utcEnd) - 1;
        }
        seekInSegment(targetSegment, target);
        // Stored one millisecond before the target. Example: a jump to a start at 1000 stores 999;
        // a forced jump then tests 1000 < 999, which fails, so it steps back a segment.
        m_lastJumpTarget  = target - 1;
        m_lastJumpSegment = targetSegment;
    }

    void TimelineController::seekTo(qlonglong utcMs)
    {
        // Times outside every segment seek to media position 0.
        seekToMedia(utcToMediaTs(utcMs));
    }

    void TimelineController::seekInSegment(int index, qint64 utcMs)
    {
        seekToMedia(utcToMediaIn(m_segments.at(index), utcMs));
    }

    void TimelineController::seekToMedia(qint64 mediaMs)
    {
        setAnimateCursor(false);
        emit requestSeek(static_cast<qulonglong>(mediaMs));
    }

    void TimelineController::requestPreview(qlonglong ts)
    {
        // Without a provider, because no timeline was set up or no engine was found, previews do
        // nothing.
        if (m_thumbnailController)
            m_thumbnailController->generateThumbnail(utcToMediaTs(ts));
    }

    // ---- The timeline of a file ----

    void TimelineController::onVideoTimeline(OFXParser::TimelineData data)
    {
        // Listeners see the placeholder range until the new range is set at the end.
        setRange(kNoTimelineRange);
        QList<TimelineSegment> segments = drawableSegments(data.segments);
        if (segments.isEmpty())
        {
            qDebug() << "Empty timeline.";
            clearTimeline();
            return;
        }

        m_segments        = std::move(segments);
        m_utcOffsets      = std::move(data.utcOffsets);
        m_currentSegment  = 0;
        m_lastJumpSegment = 0;
        m_lastJumpTarget  = 0;
        rebuildEvents();
        // Hands the new provider the source last given to onSourceChanged.
        setupThumbnailProvider();
        // The recording reaches from its earliest to its latest wall-clock time, whichever
        // stretches hold them where the clock was set back.
        uint64_t first = m_segments.first().utcStart;
        uint64_t last  = m_segments.first().utcEnd;
        for (const TimelineSegment& segment : std::as_const(m_segments))
        {
            first = std::min(first, segment.utcStart);
            last  = std::max(last, segment.utcEnd);
        }
        // A recording of a single instant has no length to fit, and shows at the closest zoom level.
        m_fitZoom = last > first ? kDayMs / static_cast<double>(last - first) * kFitShare : kZoomLevels.back();
        // Publishes the wall-clock time and the jump state of media position 0; this changes
        // nothing if no segment holds it.
        onPositionChanged(0);
        setZoom(m_fitZoom);
        setRange(QSizeF(static_cast<double>(first), static_cast<double>(last)));
        emit timelineReady();
    }

    // Nothing of the previous file stays in effect: no stretch, zone, thumbnail or jump of it.
    void TimelineController::clearTimeline()
    {
        m_segments.clear();
        m_utcOffsets.clear();
        m_index.clear();
        if (m_thumbnailController)
        {
            dropThumbnailProvider();
            emit thumbnailControllerChanged(nullptr);
        }
        // The fit zoom is lowered first, because setZoom would otherwise clamp 1.0 up to the
        // previous file's fit zoom.
        m_fitZoom = 1.0;
        setZoom(1.0);
        if (m_timestamp != 0)
            setTimestamp(0);
        m_currentSegment  = 0;
        m_lastJumpSegment = 0;
        m_lastJumpTarget  = 0;
        setPrevJumpEnabled(false);
        setNextJumpEnabled(false);
    }

    void TimelineController::onSourceChanged(const QUrl& url)
    {
        m_source = url;
    }

    void TimelineController::rebuildEvents()
    {
        // Rebuilt from scratch: each segment is added as one stretch with the current filter mask,
        // whose default of 2 marks it as recorded.
        m_index.clear();
        for (const TimelineSegment& segment : std::as_const(m_segments))
            m_index.add(intervalOf(segment), m_filterMask);
    }

    std::vector<TimelineSpan> TimelineController::eventsInRange(const TimelineIndex::Interval& window, int mask)
    {
        // Always returns unmerged spans. The query can rebuild the index's cache, which is why
        // this method is not const.
        return m_index.query(window, mask, false);
    }

    // ---- Thumbnails ----

    void TimelineController::setupThumbnailProvider()
    {
        const bool replacing = m_thumbnailController;
        dropThumbnailProvider();
        if (!findEngine())
        {
            // A provider was just dropped and no new one can be added, so listeners are told it is
            // gone.
            if (replacing)
                emit thumbnailControllerChanged(nullptr);
            return;
        }
        // Once added, the engine owns it; the guarded pointer clears if the provider is destroyed.
        m_thumbnailController = new ThumbnailController(kThumbnailProviderId);
        m_providerId          = m_thumbnailController->providerId();
        emit thumbnailControllerChanged(m_thumbnailController);
        m_thumbnailController->setSource(m_source);
        m_engine->addImageProvider(m_providerId, m_thumbnailController);
    }

    bool TimelineController::findEngine()
    {
        if (m_engine)
            return true;
        // Only works once the parent lives in a QML context; until then each call repeats the
        // lookup.
        QQmlContext* context = QQmlEngine::contextForObject(parent());
        if (!context)
        {
            qDebug() << "can not get context";
            return false;
        }
        m_engine = context->engine();
        if (!m_engine)
        {
            qDebug() << "can not create QQmlEngine";
            return false;
        }
        return true;
    }

    void TimelineController::dropThumbnailProvider()
    {
        // The engine owns the provider: removing it destroys it, and a gone engine has
        // destroyed it already. The provider is found by the id it was added under.
        if (m_thumbnailController && m_engine)
            m_engine->removeImageProvider(m_providerId);
        m_thumbnailController = nullptr;
    }

    // ---- Time texts ----

    QTimeZone TimelineController::zoneAt(quint64 utcMs) const
    {
        if (m_utcOffsets.isEmpty())
            return QTimeZone::utc();
        // upperBound gives the first entry after the instant, and one step back gives the last
        // entry at or before it. An instant before every entry takes the first entry's zone.
        auto entry = m_utcOffsets.upperBound(utcMs);
        if (entry != m_utcOffsets.cbegin())
            --entry;
        // QTimeZone's int constructor takes an offset from UTC in seconds.
        return QTimeZone(entry.value());
    }

    QString TimelineController::defaultTimeFormat()
    {
        return QLocale::system().dateFormat(QLocale::ShortFormat) + systemClockFormat();
    }

    QString TimelineController::timeStringByUtcTime(qlonglong ms) const
    {
        return timeStringByUtcTime(ms, defaultTimeFormat());
    }

    QString TimelineController::timeStringByUtcTime(qlonglong ms, const QString& format) const
    {
        // The zone is chosen per instant, so times on either side of a zone change each show their
        // own offset.
        return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(ms, zoneAt(static_cast<quint64>(ms))), format);
    }

    QString TimelineController::timeStringByMediaTS(qlonglong ms) const
    {
        return timeStringByMediaTS(ms, defaultTimeFormat());
    }

    QString TimelineController::timeStringByMediaTS(qlonglong ms, const QString& format) const
    {
        const int index = segmentHoldingMedia(m_segments, static_cast<uint64_t>(ms));
        // A media position outside every segment gives an empty text.
        if (index < 0)
            return QStringLiteral("");
        return timeStringByUtcTime(mediaToUtcTs(m_segments.at(index), static_cast<quint64>(ms)), format);
    }
}
