#include "TimelineController.hpp"

#include "TimeFormats.hpp"
#include "TimelineSegments.hpp"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>

#include <array>
#include <cmath>

namespace SecuredPlayer
{
    namespace
    {
        const QSizeF kNoTimelineRange(0, TimelineController::kDayMs);
        const QString kThumbnailProviderId = QStringLiteral("thumbnail");

        // Visible spans of 24 h, 12 h, 6 h, 1 h, 30 min, 5 min, 1 min, 15 s, 5 s and 3 s.
        constexpr std::array<double, 10> kZoomLevels = {1, 2, 4, 24, 48, 288, 1440, 5760, 17280, 28800};

        // The share of the view that the whole recording fills at the fit zoom.
        constexpr double kFitShare = 0.9;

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
        dropThumbnailProvider();
    }

    // ---- Setters ----

    bool TimelineController::setZoom(double zoom)
    {
        const double clamped = zoom > m_fitZoom ? zoom : m_fitZoom;
        if (clamped == m_zoom)
            return false;
        m_zoom = clamped;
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
        const double intoSegment = static_cast<double>(mediaMs - segment.mediaStart);
        const double mediaSpan   = static_cast<double>(segment.mediaEnd - segment.mediaStart);
        const double utcSpan     = static_cast<double>(segment.utcEnd - segment.utcStart);
        return static_cast<qint64>(intoSegment / mediaSpan * utcSpan + static_cast<double>(segment.utcStart));
    }

    qint64 TimelineController::utcToMediaTs(qint64 utcMs) const
    {
        const auto t     = static_cast<uint64_t>(utcMs);
        const int  index = segmentEndingAfterUtc(m_segments, t);
        if (index < 0)
            return 0;
        const TimelineSegment& s = m_segments.at(index);
        if (t < s.utcStart)
            return static_cast<qint64>(s.mediaStart);
        const double intoSegment = static_cast<double>(t - s.utcStart);
        const double utcSpan     = static_cast<double>(s.utcEnd - s.utcStart);
        const double mediaSpan   = static_cast<double>(s.mediaEnd - s.mediaStart);
        return static_cast<qint64>(std::llround(intoSegment / utcSpan * mediaSpan + static_cast<double>(s.mediaStart)));
    }

    // ---- Play position and jumps ----

    void TimelineController::onPositionChanged(qlonglong position)
    {
        const int index = segmentHoldingMedia(m_segments, static_cast<uint64_t>(position));
        if (index < 0)
            return;
        if (index != m_currentSegment)
        {
            setAnimateCursor(false);
            m_currentSegment = index;
        }
        setTimestamp(mediaToUtcTs(m_segments.at(index), static_cast<quint64>(position)));
        updateJumpEnabled(m_timestamp);
        setAnimateCursor(true);
    }

    void TimelineController::updateJumpEnabled(qint64 t)
    {
        const auto ut    = static_cast<uint64_t>(t);
        const int  index = segmentHoldingUtc(m_segments, ut);
        if (index < 0)
        {
            setNextJumpEnabled(false);
            setPrevJumpEnabled(false);
            return;
        }
        const TimelineSegment& s = m_segments.at(index);
        setPrevJumpEnabled(s.utcStart < ut || index > 0);
        setNextJumpEnabled(ut < s.utcEnd - 1 || index + 1 < m_segments.size());
    }

    void TimelineController::jumpNext()
    {
        const auto t     = static_cast<uint64_t>(m_timestamp);
        const int  index = segmentHoldingUtc(m_segments, t);
        if (index < 0)
            return;
        const TimelineSegment& s = m_segments.at(index);
        if (t < s.utcEnd - 1)
            seekTo(static_cast<qint64>(s.utcEnd - 1));
        else if (index + 1 < m_segments.size())
            seekTo(static_cast<qint64>(m_segments.at(index + 1).utcStart));
    }

    void TimelineController::jumpPrev(bool force)
    {
        const qint64 ref   = force ? m_lastJumpTarget : m_timestamp;
        const auto   uref  = static_cast<uint64_t>(ref);
        const int    index = segmentEndingAfterUtc(m_segments, uref);
        if (index < 0)
            return;
        const TimelineSegment& s = m_segments.at(index);
        qint64                 target;
        if (s.utcStart < uref)
            target = static_cast<qint64>(s.utcStart);
        else if (index > 0)
            target = static_cast<qint64>(m_segments.at(index - 1).utcEnd - 1);
        else
            target = ref;
        seekTo(target);
        m_lastJumpTarget = target - 1;
    }

    void TimelineController::seekTo(qlonglong utcMs)
    {
        setAnimateCursor(false);
        emit requestSeek(static_cast<qulonglong>(utcToMediaTs(utcMs)));
    }

    void TimelineController::requestPreview(qlonglong ts)
    {
        if (m_thumbnailController)
            m_thumbnailController->generateThumbnail(utcToMediaTs(ts));
    }

    // ---- The timeline of a file ----

    void TimelineController::onVideoTimeline(OFXParser::TimelineData data)
    {
        setRange(kNoTimelineRange);
        if (data.segments.isEmpty())
        {
            qDebug() << "Empty timeline.";
            clearTimeline();
            return;
        }
        const QString defect = timelineDefect(data.segments);
        if (!defect.isEmpty())
        {
            qDebug() << "Timeline ignored:" << defect;
            clearTimeline();
            return;
        }

        m_segments   = std::move(data.segments);
        m_utcOffsets = std::move(data.utcOffsets);
        rebuildEvents();
        setupThumbnailProvider();
        // A recording of a single instant (one reference point) fits at the closest zoom.
        const auto span = static_cast<qint64>(m_segments.last().utcEnd - m_segments.first().utcStart);
        m_fitZoom       = span > 0 ? std::min(kDayMs / static_cast<double>(span) * kFitShare, kZoomLevels.back()) : kZoomLevels.back();
        onPositionChanged(0);
        setZoom(m_fitZoom);
        setRange(QSizeF(static_cast<double>(m_segments.first().utcStart), static_cast<double>(m_segments.last().utcEnd)));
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
        m_fitZoom = 1.0;
        setZoom(1.0);
        if (m_timestamp != 0)
            setTimestamp(0);
        m_currentSegment = 0;
        m_lastJumpTarget = 0;
        setPrevJumpEnabled(false);
        setNextJumpEnabled(false);
    }

    void TimelineController::onSourceChanged(const QUrl& url)
    {
        m_source = url;
    }

    void TimelineController::rebuildEvents()
    {
        m_index.clear();
        for (const TimelineSegment& segment : std::as_const(m_segments))
            m_index.add(intervalOf(segment), m_filterMask);
    }

    std::vector<TimelineSpan> TimelineController::eventsInRange(const TimelineIndex::Interval& window, int mask)
    {
        return m_index.query(window, mask, false);
    }

    // ---- Thumbnails ----

    void TimelineController::setupThumbnailProvider()
    {
        const bool replacing = m_thumbnailController;
        dropThumbnailProvider();
        if (!findEngine())
        {
            if (replacing)
                emit thumbnailControllerChanged(nullptr);
            return;
        }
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
        auto entry = m_utcOffsets.upperBound(utcMs);
        if (entry != m_utcOffsets.cbegin())
            --entry;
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
        return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(ms, zoneAt(static_cast<quint64>(ms))), format);
    }

    QString TimelineController::timeStringByMediaTS(qlonglong ms) const
    {
        return timeStringByMediaTS(ms, defaultTimeFormat());
    }

    QString TimelineController::timeStringByMediaTS(qlonglong ms, const QString& format) const
    {
        const int index = segmentHoldingMedia(m_segments, static_cast<uint64_t>(ms));
        if (index < 0)
            return QStringLiteral("");
        return timeStringByUtcTime(mediaToUtcTs(m_segments.at(index), static_cast<quint64>(ms)), format);
    }
}
