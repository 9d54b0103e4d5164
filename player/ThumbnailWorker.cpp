#include "ThumbnailWorker.hpp"

#include "ThumbnailController.hpp"
#include "VideoDecoderThreads.hpp"

#include <QDebug>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdlib>

namespace SecuredPlayer
{
    namespace
    {
        // A seek whose frame has not come by then (a position past the end, a broken stream)
        // no longer holds back the requests behind it.
        constexpr int kFrameTimeoutMs = 3000;
        // A frame this far from the position asked for was decoded before the seek took
        // effect. The decoder's own latency puts frames some tens of milliseconds late.
        constexpr qint64 kFrameToleranceMs = 500;

        bool isFrameNear(const QVideoFrame& frame, qint64 positionMs)
        {
            return frame.startTime() < 0 || std::abs(frame.startTime() / 1000 - positionMs) <= kFrameToleranceMs;
        }
    }

    ThumbnailWorker::ThumbnailWorker(QObject* parent)
        : QObject(parent)
    {
    }

    void ThumbnailWorker::initialize()
    {
        if (m_frameTimeout)
            return;
        m_frameTimeout = new QTimer(this);
        m_frameTimeout->setSingleShot(true);
        connect(m_frameTimeout, &QTimer::timeout, this, &ThumbnailWorker::onFrameTimeout);

        m_idleRelease = new QTimer(this);
        m_idleRelease->setSingleShot(true);
        connect(m_idleRelease, &QTimer::timeout, this, [this] {
            // An answer still on its way keeps the player until it has come.
            if (m_inFlight || m_waiting)
                m_idleRelease->start(m_idleReleaseMs);
            else
                releasePlayer();
        });
    }

    void ThumbnailWorker::setIdleReleaseInterval(int ms)
    {
        m_idleReleaseMs = ms;
    }

    void ThumbnailWorker::createPlayer()
    {
        limitVideoDecoderThreads();
        m_player    = new QMediaPlayer(this);
        m_videoSink = new QVideoSink(this);
        m_player->setVideoSink(m_videoSink);

        // Calls of a player let go meanwhile, already queued, find a newer one here: each
        // player's calls carry its number and are dropped unless it is the current one.
        const quint64 number  = ++m_playerNumber;
        const auto    current = [this, number] { return number == m_playerNumber && m_player; };

        // Frames come from the decoder's streaming thread, which must not wait for the
        // conversion: this object as context makes the calls queued to the worker thread.
        connect(m_videoSink, &QVideoSink::videoFrameChanged, this, [this, current](const QVideoFrame& frame) {
            if (current())
                onVideoFrameChanged(frame);
        });
        // The sink announces a new size while it holds its own lock, which videoSize() takes
        // again: read the size only after the announcement has returned.
        connect(
            m_videoSink, &QVideoSink::videoSizeChanged, this,
            [this, current] {
                if (current())
                    emit videoSizeChanged(m_videoSink->videoSize());
            },
            Qt::QueuedConnection);

        // Queued: a seek made while the player announces the loaded file is lost as well.
        connect(
            m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this, current] {
                if (current())
                    startWhenReady();
            },
            Qt::QueuedConnection);

        m_firstFrameShown = false;
        m_player->setSource(m_source);
        // Seeks are lost until the file has loaded and the player has shown its first frame:
        // pausing brings that frame, and requests wait for both.
        m_player->pause();
    }

    void ThumbnailWorker::releasePlayer()
    {
        m_inFlight.reset();
        m_waiting.reset();
        if (m_frameTimeout)
            m_frameTimeout->stop();
        if (m_idleRelease)
            m_idleRelease->stop();
        delete m_player;
        delete m_videoSink;
        m_player    = nullptr;
        m_videoSink = nullptr;
    }

    void ThumbnailWorker::setSource(QUrl source)
    {
        releasePlayer();
        m_source = std::move(source);
    }

    void ThumbnailWorker::generateThumbnail(qint64 position, quint64 request)
    {
        if (!m_frameTimeout || m_source.isEmpty())
            return;
        if (!m_player)
            createPlayer();
        m_idleRelease->start(m_idleReleaseMs);
        if (m_inFlight || !isReady())
            m_waiting = Request{position, request};
        else
            seek({position, request});
    }

    void ThumbnailWorker::seek(const Request& request)
    {
        m_inFlight = request;
        // The player stands there already, and a seek to the same place brings no new frame.
        const QVideoFrame shown = m_videoSink->videoFrame();
        if (request.position == m_player->position() && shown.isValid())
        {
            answer(shown);
            return;
        }
        m_frameTimeout->start(kFrameTimeoutMs);
        // A seek of the paused player prerolls the frame at the new position, without the
        // start and stop of playback.
        m_player->pause();
        m_player->setPosition(request.position);
    }

    bool ThumbnailWorker::startWaiting()
    {
        m_inFlight.reset();
        m_frameTimeout->stop();
        if (!m_waiting)
            return false;
        const Request next = *m_waiting;
        m_waiting.reset();
        seek(next);
        return true;
    }

    bool ThumbnailWorker::isReady() const
    {
        return m_player && m_firstFrameShown && m_player->mediaStatus() != QMediaPlayer::LoadingMedia;
    }

    void ThumbnailWorker::startWhenReady()
    {
        if (isReady() && !m_inFlight)
            startWaiting();
    }

    void ThumbnailWorker::onFrameTimeout()
    {
        if (!m_inFlight)
            return;
        // A seek that brought no frame of its own (one to where the player already stood):
        // the frame shown is the answer when it is near enough.
        const QVideoFrame shown = m_videoSink->videoFrame();
        if (shown.isValid() && isFrameNear(shown, m_inFlight->position))
        {
            answer(shown);
            return;
        }
        qDebug() << "Thumbnail frame did not arrive for position" << m_inFlight->position;
        startWaiting();
    }

    void ThumbnailWorker::onVideoFrameChanged(const QVideoFrame& frame)
    {
        if (!frame.isValid())
            return;
        if (!m_firstFrameShown)
        {
            m_firstFrameShown = true;
            startWhenReady();
            return;
        }
        if (m_inFlight && isFrameNear(frame, m_inFlight->position))
            answer(frame);
    }

    void ThumbnailWorker::answer(const QVideoFrame& frame)
    {
        const quint64 number = m_inFlight->number;
        // A newer request is waiting: this frame would be dropped as stale anyway.
        if (startWaiting())
            return;

        const QImage image = frame.toImage();
        if (image.isNull())
            return;
        emit thumbnailReady(image.scaled(ThumbnailController::kMaxPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                            static_cast<qulonglong>(m_player->position()), number);
    }
}
