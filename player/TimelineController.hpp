#pragma once

#include "ThumbnailController.hpp"
#include "TimelineIndex.hpp"

#include <ParseResults.hpp>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;

namespace SecuredPlayer
{
    // The zoomable wall-clock timeline of the open file: the recording's range, the wall-clock
    // time of the play position, the zoom with its fit-to-recording lower bound, jumps between
    // recorded stretches, seeks by wall-clock time, time texts in the recording's zone, the
    // coloured spans of the event index, and the hover thumbnails (a ThumbnailController that
    // the QML engine serves as the image provider "thumbnail").
    class TimelineController : public QObject
    {
        Q_OBJECT
        QML_ELEMENT
        Q_PROPERTY(QSizeF range READ range NOTIFY rangeChanged)
        Q_PROPERTY(double resolution READ resolution NOTIFY resolutionChanged)
        Q_PROPERTY(qlonglong timestamp READ timestamp NOTIFY timestampChanged)
        Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
        Q_PROPERTY(int filterMask READ filterMask NOTIFY filterMaskChanged)
        Q_PROPERTY(bool animateCursor READ animateCursor NOTIFY animateCursorChanged)
        Q_PROPERTY(bool prevJumpEnabled READ prevJumpEnabled NOTIFY prevJumpEnabledChanged)
        Q_PROPERTY(bool nextJumpEnabled READ nextJumpEnabled NOTIFY nextJumpEnabledChanged)
        Q_PROPERTY(SecuredPlayer::ThumbnailController* thumbnailController READ thumbnailController NOTIFY thumbnailControllerChanged)

    public:
        // Visible span at zoom 1: one day.
        static constexpr double kDayMs = 86400000.0;

        explicit TimelineController(QObject* parent = nullptr);
        ~TimelineController() override;

        QSizeF               range() const { return m_range; }
        double               resolution() const { return m_resolution; }
        qlonglong            timestamp() const { return m_timestamp; }
        double               zoom() const { return m_zoom; }
        int                  filterMask() const { return m_filterMask; }
        bool                 animateCursor() const { return m_animateCursor; }
        bool                 prevJumpEnabled() const { return m_prevJumpEnabled; }
        bool                 nextJumpEnabled() const { return m_nextJumpEnabled; }
        ThumbnailController* thumbnailController() const { return m_thumbnailController; }

        Q_INVOKABLE bool    increaseZoom();
        Q_INVOKABLE bool    decreaseZoom();
        Q_INVOKABLE void    toggleMaxZoom();
        Q_INVOKABLE void    seekTo(qlonglong utcMs);
        Q_INVOKABLE void    jumpPrev(bool force);
        Q_INVOKABLE void    jumpNext();
        Q_INVOKABLE void    requestPreview(qlonglong ts);
        Q_INVOKABLE QString timeStringByMediaTS(qlonglong ms) const;
        Q_INVOKABLE QString timeStringByMediaTS(qlonglong ms, const QString& format) const;
        Q_INVOKABLE QString timeStringByUtcTime(qlonglong ms) const;
        Q_INVOKABLE QString timeStringByUtcTime(qlonglong ms, const QString& format) const;

        // Takes over a timeline from the parser. Segments that cannot be drawn are left out; a
        // timeline without any other clears the previous file's, so that nothing of it stays in
        // effect.
        void onVideoTimeline(OFXParser::TimelineData data);
        void onSourceChanged(const QUrl& url);
        // The spans of the event index that overlap a right-open window of UTC milliseconds.
        std::vector<TimelineSpan> eventsInRange(const TimelineIndex::Interval& window, int mask);
        // The recording's time zone in force at an instant; UTC without a zone table.
        QTimeZone zoneAt(quint64 utcMs) const;

    public slots:
        void onPositionChanged(qlonglong position);

    signals:
        void rangeChanged(QSizeF value);
        void resolutionChanged(double value);
        void timestampChanged(qlonglong value);
        void zoomChanged(double value);
        void filterMaskChanged(int value);
        void animateCursorChanged(bool value);
        void prevJumpEnabledChanged(bool value);
        void nextJumpEnabledChanged(bool value);
        void thumbnailControllerChanged(SecuredPlayer::ThumbnailController* value);
        void requestSeek(qulonglong mediaTsMs);
        void timelineReady();

    private:
        bool    setZoom(double zoom);
        void    setRange(const QSizeF& range);
        void    setAnimateCursor(bool animate);
        void    setNextJumpEnabled(bool enabled);
        void    setPrevJumpEnabled(bool enabled);
        void    setTimestamp(qint64 timestamp);
        void    updateJumpEnabled(qint64 t);
        qint64  mediaToUtcTs(const TimelineSegment& segment, quint64 mediaMs) const;
        qint64  utcToMediaTs(qint64 utcMs) const;
        // The media position of a wall-clock time in one segment; its start for a time before it.
        static qint64 utcToMediaIn(const TimelineSegment& segment, qint64 utcMs);
        void    seekToMedia(qint64 mediaMs);
        // Jumps to a wall-clock time within a given segment, which an overlap cannot mistake.
        void    seekInSegment(int index, qint64 utcMs);
        void    rebuildEvents();
        void    setupThumbnailProvider();
        // The engine of the player controller's QML context, looked up once it exists.
        bool    findEngine();
        void    dropThumbnailProvider();
        void    clearTimeline();
        static QString defaultTimeFormat();

        QSizeF                        m_range;
        double                        m_resolution      = 0;
        qint64                        m_timestamp       = 0;
        double                        m_zoom            = 1.0;
        int                           m_filterMask      = 2;
        bool                          m_animateCursor   = false;
        bool                          m_prevJumpEnabled = false;
        bool                          m_nextJumpEnabled = false;
        QPointer<ThumbnailController> m_thumbnailController;
        qint64                        m_lastJumpTarget  = 0;
        // The segment of the last previous-jump's target, the reference of a forced one.
        int                           m_lastJumpSegment = 0;
        int                           m_currentSegment  = 0;
        double                        m_fitZoom         = 1.0;
        QList<TimelineSegment>        m_segments;
        QMap<uint64_t, int>           m_utcOffsets;
        TimelineIndex                 m_index;
        // Guarded: the engine may go first, taking the provider it owns with it.
        QPointer<QQmlEngine>          m_engine;
        QString                       m_providerId;
        QUrl                          m_source;
    };
}
