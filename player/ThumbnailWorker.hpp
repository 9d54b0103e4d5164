#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <optional>

class QMediaPlayer;
class QTimer;
class QVideoFrame;
class QVideoSink;

namespace SecuredPlayer
{
    // Decodes hover thumbnails with a media player of its own on a worker thread. Reached only
    // by queued calls; answers only by signals. The player stays paused: each request is a
    // seek, which prerolls the frame at the new position. One seek is in flight at a time: a
    // request that comes while one is in flight (or before the file has loaded) waits and
    // replaces any older waiting one, so hovering across the timeline never queues a backlog.
    //
    // A decoding pipeline holds tens of megabytes of frames and buffers, and most files are
    // watched without a hover: the player is made for the first request, and let go when the
    // file changes or after a while without requests. The next request makes it again.
    class ThumbnailWorker : public QObject
    {
        Q_OBJECT

    public:
        // How long the player is kept after the last request.
        static constexpr int kIdleReleaseMs = 30000;

        explicit ThumbnailWorker(QObject* parent = nullptr);

        // Prepares the worker's timers; runs once, when the thread starts.
        void initialize();

        Q_INVOKABLE void setSource(QUrl source);
        // Asks for the frame at a media position; the answer carries the request number.
        Q_INVOKABLE void generateThumbnail(qint64 position, quint64 request);
        // For tests, on the worker's thread: whether a media player exists now, and a shorter
        // time before an idle one is let go.
        bool hasPlayer() const { return m_player != nullptr; }
        void setIdleReleaseInterval(int ms);

    signals:
        // The frame, scaled to fit the preview box, with the player's position when it came.
        void thumbnailReady(QImage image, qulonglong ts, quint64 request);
        void videoSizeChanged(QSize videoSize);

    private:
        struct Request
        {
            qint64  position = 0;
            quint64 number   = 0;
        };

        void createPlayer();
        void releasePlayer();
        void onVideoFrameChanged(const QVideoFrame& frame);
        void onFrameTimeout();
        // Sends the frame as the answer to the request in flight, unless a newer one waits.
        void answer(const QVideoFrame& frame);
        bool isReady() const;
        void startWhenReady();
        void seek(const Request& request);
        // Ends the request in flight and starts the waiting one, if any; true when one started.
        bool startWaiting();

        QMediaPlayer*          m_player    = nullptr;
        QVideoSink*            m_videoSink = nullptr;
        QTimer*                m_frameTimeout = nullptr;
        QTimer*                m_idleRelease  = nullptr;
        int                    m_idleReleaseMs = kIdleReleaseMs;
        QUrl                   m_source;
        quint64                m_playerNumber = 0;
        bool                   m_firstFrameShown = false;
        std::optional<Request> m_inFlight;
        std::optional<Request> m_waiting;
    };
}
