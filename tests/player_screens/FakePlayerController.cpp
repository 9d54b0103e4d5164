/*
 * Stands in for the player controller in screen tests. Each action is recorded as a
 * "name(arguments)" string, and each change emits callsChanged so that QML and the tests see it;
 * calls that return something hand back what the test stored. The timeline controller is real and
 * owned as a child: loadTimeline and movePlayPosition drive it, and its seek requests are
 * forwarded as seekRequested.
 */
#include "FakePlayerController.hpp"

#include <ParseResults.hpp>

namespace ScreensTest
{
    FakePlayerController::FakePlayerController(QObject* parent)
        : QObject(parent), m_timeline(new SecuredPlayer::TimelineController(this))
    {
        connect(m_timeline, &SecuredPlayer::TimelineController::requestSeek, this, &FakePlayerController::seekRequested);
    }

    void FakePlayerController::record(const QString& call)
    {
        m_calls.append(call);
        // Emitted on every record, which also refreshes videoOutput, since that property is
        // notified by callsChanged.
        emit callsChanged();
    }

    void FakePlayerController::clearCalls()
    {
        m_calls.clear();
        emit callsChanged();
    }

    void FakePlayerController::changeSource(const QUrl& media)
    {
        record(QStringLiteral("changeSource(%1)").arg(media.toString()));
    }

    void FakePlayerController::setOutputs(QObject* videoOutput, QAudioOutput* audioOutput)
    {
        m_videoOutput = videoOutput;
        // Only whether each output was given is recorded, not which object it was.
        record(QStringLiteral("setOutputs(%1,%2)").arg(videoOutput ? "video" : "null", audioOutput ? "audio" : "null"));
    }

    void FakePlayerController::togglePlay()
    {
        record(QStringLiteral("togglePlay()"));
    }

    void FakePlayerController::toggleMute()
    {
        record(QStringLiteral("toggleMute()"));
    }

    void FakePlayerController::setPlaybackSpeed(double speed)
    {
        // QString::arg formats the double, so for example 1.5 is recorded as
        // "setPlaybackSpeed(1.5)".
        record(QStringLiteral("setPlaybackSpeed(%1)").arg(speed));
    }

    void FakePlayerController::advancePosition(qlonglong seconds)
    {
        record(QStringLiteral("advancePosition(%1)").arg(seconds));
    }

    QVariantMap FakePlayerController::getDeviceInfo() const
    {
        return m_deviceInfo;
    }

    QUrl FakePlayerController::videoPath()
    {
        record(QStringLiteral("videoPath()"));
        return m_videoFolder;
    }

    void FakePlayerController::saveVideoPath(const QUrl& url)
    {
        record(QStringLiteral("saveVideoPath(%1)").arg(url.toString()));
    }

    QUrl FakePlayerController::prepareScreenshot()
    {
        record(QStringLiteral("prepareScreenshot()"));
        return m_screenshotProposal;
    }

    void FakePlayerController::saveScreenshot(const QUrl& targetFileName)
    {
        record(QStringLiteral("saveScreenshot(%1)").arg(targetFileName.toString()));
    }

    void FakePlayerController::discardScreenshot()
    {
        record(QStringLiteral("discardScreenshot()"));
    }

    void FakePlayerController::loadTimeline(const QVariantList& stretches)
    {
        OFXParser::TimelineData data;
        uint64_t                media = 0;
        for (const QVariant& stretch : stretches)
        {
            const QVariantList bounds = stretch.toList();
            TimelineSegment    segment;
            // A missing bound reads as 0 through value().
            segment.utcStart   = bounds.value(0).toULongLong();
            segment.utcEnd     = bounds.value(1).toULongLong();
            // Stretches are laid end to end in media time. For example [[1000,4000],[9000,10000]]
            // gives media 0 to 3000 and 3000 to 4000.
            segment.mediaStart = media;
            media += segment.utcEnd - segment.utcStart;
            segment.mediaEnd = media;
            data.segments.append(segment);
        }
        // Only the segments are filled; the other parts of data keep their defaults.
        m_timeline->onVideoTimeline(data);
    }

    void FakePlayerController::movePlayPosition(qlonglong mediaMs)
    {
        m_timeline->onPositionChanged(mediaMs);
    }
}
