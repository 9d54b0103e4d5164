#include "PlayerController.hpp"

#include "VideoDecoderThreads.hpp"

#include <RootCertificate.hpp>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QFileOpenEvent>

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
        m_player.setPlaybackRate(m_playbackSpeed);
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }

    PlayerController::~PlayerController()
    {
        m_parser.cancel();
    }

    void PlayerController::connectParts()
    {
        TimelineController* timeline = m_timelineController;
        connect(timeline, &TimelineController::requestSeek, &m_player, &QMediaPlayer::setPosition);
        connect(timeline, &TimelineController::timelineReady, this, &PlayerController::updateDeviceTimelineInfo);
        // Qt 6.4 has no playingChanged: the playing state follows the playback state.
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) { onPlayingChanged(state == QMediaPlayer::PlayingState); });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &PlayerController::onMediaStatusChanged);
        connect(&m_player, &QMediaPlayer::playbackRateChanged, this, &PlayerController::onPlaybackRateChanged);
        connect(&m_player, &QMediaPlayer::positionChanged, timeline, &TimelineController::onPositionChanged);
        connect(&m_player, &QMediaPlayer::sourceChanged, timeline, &TimelineController::onSourceChanged);
        connect(&m_player, &QMediaPlayer::metaDataChanged, this, &PlayerController::updateDevicePlayerMetaDataInfo);
        // Reported from a decoder thread: the receiver makes the call queued.
        connect(&m_player, &QMediaPlayer::hasAudioChanged, this, &PlayerController::setHasAudio);
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [](QMediaPlayer::Error error, const QString& errorString) { qInfo() << "error: " << error << " desc:" << errorString; });
        connect(&m_parser, &OFXParser::VideoParser::videoTimeline, timeline, &TimelineController::onVideoTimeline);
        connect(&m_parser, &OFXParser::VideoParser::verificationStateChanged, this, &PlayerController::onVerificationStateChanged);
        connect(&m_parser, &OFXParser::VideoParser::videoDescription, this, &PlayerController::updateDeviceParsedMetaDataInfo);
        connect(&m_parser, &OFXParser::VideoParser::fileIdentified, this,
                [this](const OFXParser::FileIdentity& identity) { m_verifiedFile = identity; });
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
        if (!file.isOpen())
        {
            // Nothing to verify: the earlier file's task stops, and its verdict must not stand
            // beside this source.
            if (path.isEmpty())
                qDebug() << "Not a local file, not opened:" << media;
            else
                qDebug() << "Failed to open file" << path;
            m_parser.cancel();
            m_player.setSource(QUrl());
            setVerificationStatus(VerificationStatusClass::NotSigned);
        }
        else
        {
            m_parser.parse(path, file.descriptor(), !file.isBoundToOpenFile());
            setVerificationStatus(VerificationStatusClass::Parsing);
            m_player.setSource(file.url());
        }
        m_source        = std::move(file);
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
        m_player.setVideoOutput(videoOutput);
        m_player.setAudioOutput(audioOutput);
        followVideoSink();
        showFirstFrame();
    }

    void PlayerController::showFirstFrame()
    {
        QAudioOutput* audio = m_player.audioOutput();
        if (!audio || !m_player.videoOutput())
            return;
        m_player.pause();
        m_player.setPosition(0);
        audio->setMuted(true);
        m_player.play();
        m_player.pause();
        m_player.setPosition(0);
        audio->setMuted(m_muted);
    }

    void PlayerController::togglePlay()
    {
        if (m_player.playbackState() == QMediaPlayer::PlayingState)
            m_player.pause();
        else
            m_player.play();
    }

    void PlayerController::toggleMute()
    {
        QAudioOutput* audio = m_player.audioOutput();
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
        m_player.setPlaybackRate(speed);
        // A seek to where the player is makes the new rate take effect at once.
        m_player.setPosition(m_player.position());
    }

    void PlayerController::advancePosition(qlonglong shiftSec)
    {
        const qint64 shift  = std::clamp(shiftSec, -kLongestShiftSec, kLongestShiftSec) * 1000;
        qint64       target = m_player.position() + shift;
        if (target > m_player.duration())
            target = m_player.duration();
        else if (target < 0)
            target = 0;
        m_player.setPosition(target);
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
