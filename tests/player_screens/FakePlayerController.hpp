// The player controller as the screens see it, with every state settable from the tests and
// every call recorded. Its timeline controller is the real one, fed with timelines and play
// positions by the tests.
#pragma once

#include <PlayerStatus.hpp>
#include <TimelineController.hpp>

#include <QAudioOutput>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace ScreensTest
{
    class FakePlayerController : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(SecuredPlayer::SourceStatusClass::SourceStatus sourceStatus MEMBER m_sourceStatus NOTIFY sourceStatusChanged)
        Q_PROPERTY(SecuredPlayer::VerificationStatusClass::VerificationStatus verificationStatus MEMBER m_verificationStatus
                       NOTIFY verificationStatusChanged)
        Q_PROPERTY(QString mediaFileName MEMBER m_mediaFileName NOTIFY mediaFileNameChanged)
        Q_PROPERTY(bool playing MEMBER m_playing NOTIFY playingChanged)
        Q_PROPERTY(bool hasAudio MEMBER m_hasAudio NOTIFY hasAudioChanged)
        Q_PROPERTY(bool hasFrame MEMBER m_hasFrame NOTIFY hasFrameChanged)
        Q_PROPERTY(bool muted MEMBER m_muted NOTIFY mutedChanged)
        Q_PROPERTY(double playbackSpeed MEMBER m_playbackSpeed NOTIFY playbackSpeedChanged)
        Q_PROPERTY(bool deviceInfoReady MEMBER m_deviceInfoReady NOTIFY deviceInfoReadyChanged)
        Q_PROPERTY(SecuredPlayer::TimelineController* timelineController READ timelineController CONSTANT)
        // What the tests set for the calls that return something.
        Q_PROPERTY(QVariantMap deviceInfo MEMBER m_deviceInfo)
        Q_PROPERTY(QUrl screenshotProposal MEMBER m_screenshotProposal)
        Q_PROPERTY(QUrl videoFolder MEMBER m_videoFolder)
        // "name(arguments)" of every call, in order.
        Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
        Q_PROPERTY(QObject* videoOutput READ videoOutput NOTIFY callsChanged)

    public:
        explicit FakePlayerController(QObject* parent = nullptr);

        SecuredPlayer::TimelineController* timelineController() const { return m_timeline; }
        QVariantList                       calls() const { return m_calls; }
        QObject*                           videoOutput() const { return m_videoOutput; }

        Q_INVOKABLE void        changeSource(const QUrl& media);
        Q_INVOKABLE void        setOutputs(QObject* videoOutput, QAudioOutput* audioOutput);
        Q_INVOKABLE void        togglePlay();
        Q_INVOKABLE void        toggleMute();
        Q_INVOKABLE void        setPlaybackSpeed(double speed);
        Q_INVOKABLE void        advancePosition(qlonglong seconds);
        Q_INVOKABLE QVariantMap getDeviceInfo() const;
        Q_INVOKABLE QUrl        videoPath();
        Q_INVOKABLE void        saveVideoPath(const QUrl& url);
        Q_INVOKABLE QUrl        prepareScreenshot();
        Q_INVOKABLE void        saveScreenshot(const QUrl& targetFileName);
        Q_INVOKABLE void        discardScreenshot();

        Q_INVOKABLE void clearCalls();
        // Hands the timeline controller a recording: a list of [utcStart, utcEnd] pairs laid end
        // to end in media time, in UTC.
        Q_INVOKABLE void loadTimeline(const QVariantList& stretches);
        // A play-position update of the media player, in media milliseconds.
        Q_INVOKABLE void movePlayPosition(qlonglong mediaMs);
        Q_INVOKABLE void failScreenshot(const QUrl& targetFileName) { emit screenshotSaveFailed(targetFileName); }

    signals:
        void sourceStatusChanged();
        void verificationStatusChanged();
        void mediaFileNameChanged();
        void playingChanged();
        void hasAudioChanged();
        void hasFrameChanged();
        void mutedChanged();
        void playbackSpeedChanged();
        void deviceInfoReadyChanged();
        void callsChanged();
        void screenshotSaveFailed(QUrl targetFileName);
        // The media position that the timeline asked the media player to seek to.
        void seekRequested(qulonglong mediaMs);

    private:
        void record(const QString& call);

        SecuredPlayer::SourceStatus                     m_sourceStatus       = SecuredPlayer::SourceStatusClass::Empty;
        SecuredPlayer::VerificationStatus               m_verificationStatus = SecuredPlayer::VerificationStatusClass::Idle;
        QString                                         m_mediaFileName;
        bool                                            m_playing         = false;
        bool                                            m_hasAudio        = true;
        bool                                            m_hasFrame        = true;
        bool                                            m_muted           = false;
        double                                          m_playbackSpeed   = 1.0;
        bool                                            m_deviceInfoReady = false;
        QVariantMap                                     m_deviceInfo;
        QUrl                                            m_screenshotProposal;
        QUrl                                            m_videoFolder;
        QVariantList                                    m_calls;
        QPointer<QObject>                               m_videoOutput;
        SecuredPlayer::TimelineController*              m_timeline = nullptr;
    };
}
