#pragma once

#include "PlaybackFile.hpp"
#include "PlayerStatus.hpp"
#include "TimelineController.hpp"

#include <SettingsController.hpp>
#include <VideoParser.hpp>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QVideoFrame>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace SecuredPlayer
{
    // The object the player screens bind to: it opens a file, drives the media player, follows
    // the background parse-and-verify task, and publishes the source and verification states,
    // the device information, the remembered folders and screenshots. GUI thread only.
    class PlayerController : public QObject
    {
        Q_OBJECT
        QML_ELEMENT
        Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
        Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
        Q_PROPERTY(bool deviceInfoReady READ deviceInfoReady NOTIFY deviceInfoReadyChanged)
        Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY hasAudioChanged)
        Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
        Q_PROPERTY(double playbackSpeed READ playbackSpeed NOTIFY playbackSpeedChanged)
        Q_PROPERTY(QString mediaFileName READ mediaFileName NOTIFY mediaFileNameChanged)
        Q_PROPERTY(SecuredPlayer::TimelineController* timelineController READ timelineController NOTIFY timelineControllerChanged)
        Q_PROPERTY(SecuredPlayer::SourceStatusClass::SourceStatus sourceStatus READ sourceStatus NOTIFY sourceStatusChanged)
        Q_PROPERTY(SecuredPlayer::VerificationStatusClass::VerificationStatus verificationStatus READ verificationStatus
                       NOTIFY verificationStatusChanged)

    public:
        explicit PlayerController(QObject* parent = nullptr);
        // Verifies files against the given root certificate (PEM) in place of the built-in one.
        explicit PlayerController(QByteArray rootCertificatePem, QObject* parent = nullptr);
        // Stops a running parse-and-verify task before anything it reports to is destroyed.
        ~PlayerController() override;

        bool                playing() const { return m_playing; }
        bool                muted() const { return m_muted; }
        bool                deviceInfoReady() const { return m_deviceInfoReady; }
        bool                hasAudio() const { return m_hasAudio; }
        // True while the video output shows a frame, that is while there is one to save.
        bool                hasFrame() const { return m_hasFrame; }
        double              playbackSpeed() const { return m_playbackSpeed; }
        QString             mediaFileName() const { return m_mediaFileName; }
        TimelineController* timelineController() const { return m_timelineController; }
        SourceStatus        sourceStatus() const { return m_sourceStatus; }
        VerificationStatus  verificationStatus() const { return m_verificationStatus; }

        // Opens a local file once; that open file is what the task verifies and what the media
        // player and the thumbnails play, until another file is opened. Each file gets a media
        // player of its own. A URL that names no local file, or a file that cannot be opened as
        // a regular file, is not played and counts as not signed.
        Q_INVOKABLE void changeSource(QUrl media);
        // Attaches the view's outputs (either may be null) and shows the first frame. A video
        // output's window draws it with video shaders made for it.
        Q_INVOKABLE void setOutputs(QObject* videoOutput, QAudioOutput* audioOutput);
        Q_INVOKABLE void togglePlay();
        Q_INVOKABLE void toggleMute();
        Q_INVOKABLE void setPlaybackSpeed(double speed);
        // Moves the play position by whole seconds, within the media.
        Q_INVOKABLE void advancePosition(qlonglong shiftSec);

        Q_INVOKABLE QVariantMap getDeviceInfo() const;
        Q_INVOKABLE QUrl        videoPath();
        Q_INVOKABLE void        saveVideoPath(QUrl url);
        // Keeps the current frame and proposes a file for it; an empty URL when there is no
        // frame to keep.
        Q_INVOKABLE QUrl prepareScreenshot();
        Q_INVOKABLE void discardScreenshot();
        // Writes the kept frame in the background, as JPEG for a .jpg or .jpeg name and as PNG
        // otherwise; its folder is remembered once the write has succeeded.
        Q_INVOKABLE void saveScreenshot(QUrl targetFileName);

    signals:
        void playingChanged(bool value);
        void mutedChanged(bool value);
        void deviceInfoReadyChanged(bool value);
        void hasAudioChanged(bool value);
        void hasFrameChanged(bool value);
        void playbackSpeedChanged(double value);
        void mediaFileNameChanged(QString value);
        void timelineControllerChanged(SecuredPlayer::TimelineController* value);
        void sourceStatusChanged(SecuredPlayer::SourceStatusClass::SourceStatus value);
        void verificationStatusChanged(SecuredPlayer::VerificationStatusClass::VerificationStatus value);
        // A screenshot could not be written; the folder is not remembered.
        void screenshotSaveFailed(QUrl targetFileName);

    private slots:
        void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
        void onPlayingChanged(bool isPlaying);
        void onPlaybackRateChanged(double speed);
        void updateDeviceTimelineInfo();
        void updateDevicePlayerMetaDataInfo();
        void updateDeviceParsedMetaDataInfo(OFXParser::OnvifMetaData parsedMetaData, OFXParser::VideoData videoData);

    protected:
        // Opens the local file of a file-open event; never consumes an event.
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        friend struct PlayerControllerProbe;  // tests reach the media player and the plain slots

        void setSourceStatus(SourceStatus status);
        void onVerificationStateChanged(OFXParser::VerificationStatus state);
        void setVerificationStatus(VerificationStatus status);
        void notePlaybackFile();
        bool playsTheVerifiedFile() const;
        void setHasAudio(bool hasAudio);
        void followVideoSink();
        void updateHasFrame();
        void showFirstFrame();
        void setDeviceInfoReady(bool ready);
        void clearDeviceInfo();
        void connectParts();
        void connectMediaPlayer();
        void replaceMediaPlayer();
        void releaseMediaPlayer();

        bool                   m_playing         = false;
        bool                   m_muted           = false;
        bool                   m_deviceInfoReady = false;
        bool                   m_hasAudio        = false;
        bool                   m_hasFrame        = false;
        double                 m_playbackSpeed   = 1.0;
        QString                m_mediaFileName;
        TimelineController*    m_timelineController = nullptr;
        SourceStatus           m_sourceStatus       = SourceStatusClass::Empty;
        VerificationStatus     m_verificationStatus = VerificationStatusClass::Idle;
        QVariantMap            m_deviceInfo;
        SettingsController     m_settings;
        QVideoFrame            m_screenshot;
        QMetaObject::Connection m_frameConnection;
        // Made anew for every file, so that nothing the previous file's player reports, however
        // late, reaches the new file's state.
        std::unique_ptr<QMediaPlayer> m_player;
        OFXParser::VideoParser m_parser;
        // The opened source's file, the file that its task verified, and the file that playback
        // read when the media player had loaded it. A verdict stands only while all three are
        // one file, unchanged.
        PlaybackFile                           m_source;
        std::optional<OFXParser::FileIdentity> m_verifiedFile;
        std::optional<OFXParser::FileIdentity> m_playbackFile;
    };
}
