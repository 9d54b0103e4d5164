#include "PlayerController.hpp"

#include "VideoDecoderThreads.hpp"

#include <RootCertificate.hpp>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QFileOpenEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace SecuredPlayer
{
    namespace
    {
        VerificationStatus toVerificationStatus(OFXParser::VerificationStatus state)
        {
            switch (state)
            {
                case OFXParser::kParsing: return VerificationStatusClass::Parsing;
                case OFXParser::kNotSigned: return VerificationStatusClass::NotSigned;
                case OFXParser::kInProgress: return VerificationStatusClass::InProgress;
                case OFXParser::kVerified: return VerificationStatusClass::Verified;
                case OFXParser::kTampered: return VerificationStatusClass::Tampered;
                case OFXParser::kIdle:
                case OFXParser::kCanceled: break;
            }
            return VerificationStatusClass::Idle;
        }

        // The window's scene graph keeps one video shader for each pixel format, with the colour
        // conversion of the first picture that it drew in that format: a 1080p file would be
        // drawn with the conversion of a smaller file shown before it, or the other way round.
        // Letting the window's cached shaders go makes the next picture's own. A window that is
        // on screen lets them go at once. One that is not (minimised, on another desktop) keeps
        // its whole scene graph, shaders and all, unless it may drop it: it is made anew, with
        // the new file's shaders, when the window shows again.
        void releaseVideoShaders(QQuickWindow* window)
        {
            const bool persistent = window->isPersistentSceneGraph();
            window->setPersistentSceneGraph(false);
            window->releaseResources();
            window->setPersistentSceneGraph(persistent);
        }

        // Far beyond any media's length, and small enough to turn into milliseconds.
        constexpr qlonglong kLongestShiftSec = 1'000'000'000'000LL;
    }

    PlayerController::PlayerController(QObject* parent)
        : PlayerController(OFXParser::builtInRootCertificate(), parent)
    {
    }

    PlayerController::PlayerController(QByteArray rootCertificatePem, QObject* parent)
        : QObject(parent), m_timelineController(new TimelineController(this)), m_parser(std::move(rootCertificatePem))
    {
        limitVideoDecoderThreads();
        connectParts();
        replaceMediaPlayer();
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }

    PlayerController::~PlayerController()
    {
        m_parser.cancel();
        releaseMediaPlayer();
    }

    void PlayerController::connectParts()
    {
        TimelineController* timeline = m_timelineController;
        connect(timeline, &TimelineController::requestSeek, this, [this](qulonglong mediaTsMs) { m_player->setPosition(qint64(mediaTsMs)); });
        connect(timeline, &TimelineController::timelineReady, this, &PlayerController::updateDeviceTimelineInfo);
        connect(&m_parser, &OFXParser::VideoParser::videoTimeline, timeline, &TimelineController::onVideoTimeline);
        connect(&m_parser, &OFXParser::VideoParser::verificationStateChanged, this, &PlayerController::onVerificationStateChanged);
        connect(&m_parser, &OFXParser::VideoParser::videoDescription, this, &PlayerController::updateDeviceParsedMetaDataInfo);
        connect(&m_parser, &OFXParser::VideoParser::fileIdentified, this,
                [this](const OFXParser::FileIdentity& identity) { m_verifiedFile = identity; });
    }

    // Every connection has the media player itself as its context: a report of a player that is
    // let go, still queued from one of its threads, goes with it and never reaches the next file.
    void PlayerController::connectMediaPlayer()
    {
        QMediaPlayer*       player   = m_player.get();
        TimelineController* timeline = m_timelineController;
        // Qt 6.4 has no playingChanged: the playing state follows the playback state.
        connect(player, &QMediaPlayer::playbackStateChanged, player,
                [this](QMediaPlayer::PlaybackState state) { onPlayingChanged(state == QMediaPlayer::PlayingState); });
        connect(player, &QMediaPlayer::mediaStatusChanged, player, [this](QMediaPlayer::MediaStatus status) { onMediaStatusChanged(status); });
        connect(player, &QMediaPlayer::playbackRateChanged, player, [this](qreal speed) { onPlaybackRateChanged(speed); });
        connect(player, &QMediaPlayer::positionChanged, player, [timeline](qint64 position) { timeline->onPositionChanged(position); });
        connect(player, &QMediaPlayer::sourceChanged, player, [timeline](const QUrl& url) { timeline->onSourceChanged(url); });
        connect(player, &QMediaPlayer::metaDataChanged, player, [this] { updateDevicePlayerMetaDataInfo(); });
        // Reported from a decoder thread: the context makes the call queued.
        connect(player, &QMediaPlayer::hasAudioChanged, player, [this](bool hasAudio) { setHasAudio(hasAudio); });
        connect(player, &QMediaPlayer::errorOccurred, player,
                [](QMediaPlayer::Error error, const QString& errorString) { qInfo() << "error: " << error << " desc:" << errorString; });
    }

    // A new media player takes over the outputs and the speed of the one before, which is let go.
    // Like a player given a new source, it plays nothing, has no audio until it reports, and the
    // timeline follows its source, none yet.
    void PlayerController::replaceMediaPlayer()
    {
        auto       player    = std::make_unique<QMediaPlayer>();
        const bool replacing = m_player != nullptr;
        player->setPlaybackRate(m_playbackSpeed);
        if (replacing)
        {
            QObject*      video = m_player->videoOutput();
            QAudioOutput* audio = m_player->audioOutput();
            m_player->setVideoOutput(nullptr);
            m_player->setAudioOutput(nullptr);
            player->setVideoOutput(video);
            player->setAudioOutput(audio);
        }
        releaseMediaPlayer();
        m_player = std::move(player);
        connectMediaPlayer();
        followVideoSink();
        if (replacing)
        {
            onPlayingChanged(false);
            setHasAudio(false);
            m_timelineController->onSourceChanged(m_player->source());
        }
    }

    // Disconnected first, with the frames of its video output, so that nothing it reports while
    // it stops reaches this object; deleted at once, so that its reports still queued are
    // dropped with it.
    void PlayerController::releaseMediaPlayer()
    {
        disconnect(m_frameConnection);
        if (!m_player)
            return;
        m_player->disconnect();
        m_player.reset();
    }

    // ---- Source and verification ----

    void PlayerController::changeSource(QUrl media)
    {
        clearDeviceInfo();
        const QString path = media.toLocalFile();
        // Opened before the earlier file is let go, so that the two never share a name.
        PlaybackFile file = PlaybackFile::open(path);
        m_verifiedFile.reset();
        m_playbackFile.reset();
        replaceMediaPlayer();
        if (!file.isOpen())
        {
            // Nothing to verify: the earlier file's task stops, and its verdict must not stand
            // beside this source.
            if (path.isEmpty())
                qDebug() << "Not a local file, not opened:" << media;
            else
                qDebug() << "Failed to open file" << path;
            m_parser.cancel();
            setVerificationStatus(VerificationStatusClass::NotSigned);
        }
        else
        {
            m_parser.parse(path, file.descriptor(), !file.isBoundToOpenFile());
            setVerificationStatus(VerificationStatusClass::Parsing);
        }
        // The file the media player is given is the file whose identity its load notes.
        m_source = std::move(file);
        if (m_source.isOpen())
            m_player->setSource(m_source.url());
        m_mediaFileName = media.fileName(QUrl::FullyDecoded);
        emit mediaFileNameChanged(m_mediaFileName);
    }

    void PlayerController::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
    {
        switch (status)
        {
            case QMediaPlayer::LoadingMedia: setSourceStatus(SourceStatusClass::Checking); break;
            case QMediaPlayer::LoadedMedia:
                setSourceStatus(SourceStatusClass::Valid);
                notePlaybackFile();
                break;
            case QMediaPlayer::EndOfMedia: showFirstFrame(); break;
            case QMediaPlayer::InvalidMedia: setSourceStatus(SourceStatusClass::Unsupported); break;
            case QMediaPlayer::NoMedia:
            case QMediaPlayer::StalledMedia:
            case QMediaPlayer::BufferingMedia:
            case QMediaPlayer::BufferedMedia: break;
        }
    }

    void PlayerController::setSourceStatus(SourceStatus status)
    {
        if (status == m_sourceStatus)
            return;
        m_sourceStatus = status;
        emit sourceStatusChanged(m_sourceStatus);
    }

    void PlayerController::onVerificationStateChanged(OFXParser::VerificationStatus state)
    {
        VerificationStatus status = toVerificationStatus(state);
        if (status == VerificationStatusClass::Verified && m_source.isOpen() && !playsTheVerifiedFile())
            status = VerificationStatusClass::Tampered;
        setVerificationStatus(status);
    }

    // The media player opens the file while it loads: the file as playback reads it once the
    // first load of the source has ended is the file it plays.
    void PlayerController::notePlaybackFile()
    {
        if (!m_source.isOpen() || m_playbackFile)
            return;
        m_playbackFile = m_source.identity();
        if (m_verificationStatus == VerificationStatusClass::Verified && !playsTheVerifiedFile())
            setVerificationStatus(VerificationStatusClass::Tampered);
    }

    // Whether the file that the task verified is, unchanged, the one that playback reads, and
    // was so when the media player loaded it.
    bool PlayerController::playsTheVerifiedFile() const
    {
        const bool same = m_verifiedFile && m_source.identity() == *m_verifiedFile &&
                          (!m_playbackFile || *m_playbackFile == *m_verifiedFile);
        if (!same)
            qInfo() << "The file changed while it was being verified" << m_source.path();
        return same;
    }

    void PlayerController::setVerificationStatus(VerificationStatus status)
    {
        if (status == m_verificationStatus)
            return;
        m_verificationStatus = status;
        emit verificationStatusChanged(m_verificationStatus);
    }

    // ---- Playback ----

    void PlayerController::setOutputs(QObject* videoOutput, QAudioOutput* audioOutput)
    {
        if (const auto* item = qobject_cast<QQuickItem*>(videoOutput); item && item->window())
            releaseVideoShaders(item->window());
        if (videoOutput)
            qDebug() << "Video output attached" << m_source.path();
        m_player->setVideoOutput(videoOutput);
        m_player->setAudioOutput(audioOutput);
        followVideoSink();
        showFirstFrame();
    }

    void PlayerController::showFirstFrame()
    {
        QAudioOutput* audio = m_player->audioOutput();
        if (!audio || !m_player->videoOutput())
            return;
        m_player->pause();
        m_player->setPosition(0);
        audio->setMuted(true);
        m_player->play();
        m_player->pause();
        m_player->setPosition(0);
        audio->setMuted(m_muted);
    }

    void PlayerController::togglePlay()
    {
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
        else
            m_player->play();
    }

    void PlayerController::toggleMute()
    {
        QAudioOutput* audio = m_player->audioOutput();
        if (!audio)
            return;
        audio->setMuted(!audio->isMuted());
        const bool muted = audio->isMuted();
        if (muted == m_muted)
            return;
        m_muted = muted;
        emit mutedChanged(m_muted);
    }

    void PlayerController::setPlaybackSpeed(double speed)
    {
        m_player->setPlaybackRate(speed);
        // A seek to where the player is makes the new rate take effect at once.
        m_player->setPosition(m_player->position());
    }

    void PlayerController::advancePosition(qlonglong shiftSec)
    {
        const qint64 shift  = std::clamp(shiftSec, -kLongestShiftSec, kLongestShiftSec) * 1000;
        qint64       target = m_player->position() + shift;
        if (target > m_player->duration())
            target = m_player->duration();
        else if (target < 0)
            target = 0;
        m_player->setPosition(target);
    }

    void PlayerController::onPlayingChanged(bool isPlaying)
    {
        if (isPlaying == m_playing)
            return;
        m_playing = isPlaying;
        emit playingChanged(m_playing);
    }

    void PlayerController::onPlaybackRateChanged(double speed)
    {
        if (speed == m_playbackSpeed)
            return;
        m_playbackSpeed = speed;
        emit playbackSpeedChanged(m_playbackSpeed);
    }

    void PlayerController::setHasAudio(bool hasAudio)
    {
        m_hasAudio = hasAudio;
        emit hasAudioChanged(m_hasAudio);
    }

    // ---- File-open event ----

    bool PlayerController::eventFilter(QObject* watched, QEvent* event)
    {
        if (event->type() == QEvent::FileOpen)
        {
            const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
            if (url.isLocalFile())
            {
                qDebug() << "QEvent::FileOpen open file:" << url;
                changeSource(url);
            }
        }
        return QObject::eventFilter(watched, event);
    }
}
