// The player controller's screenshots: the current frame is kept when the user asks for one and
// written in the background once the save dialog names the file.
#include "PlayerController.hpp"

#include "ScreenshotFiles.hpp"

#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

namespace SecuredPlayer
{
    // The sink reports its frames from the decoder's thread: the connection's receiver makes the
    // call a queued one, and the sink that holds the output at that time is asked again.
    void PlayerController::followVideoSink()
    {
        disconnect(m_frameConnection);
        if (QVideoSink* sink = m_player->videoSink())
            m_frameConnection = connect(sink, &QVideoSink::videoFrameChanged, this, &PlayerController::updateHasFrame);
        updateHasFrame();
    }

    void PlayerController::updateHasFrame()
    {
        const QVideoSink* sink     = m_player->videoSink();
        const bool        hasFrame = sink && sink->videoFrame().isValid();
        if (hasFrame == m_hasFrame)
            return;
        m_hasFrame = hasFrame;
        emit hasFrameChanged(m_hasFrame);
    }

    QUrl PlayerController::prepareScreenshot()
    {
        QVideoSink* sink = m_player->videoSink();
        if (!sink || !sink->videoFrame().isValid())
            return {};
        m_screenshot = sink->videoFrame();

        const QDir    folder     = existingScreenshotFolder(m_settings.screenshotFolder());
        const QString timeText   = m_timelineController->timeStringByUtcTime(m_timelineController->timestamp());
        const QString cameraName = m_deviceInfo.value(QStringLiteral("cameraName")).toString();
        return QUrl::fromLocalFile(folder.filePath(screenshotFileName(cameraName, timeText)));
    }

    void PlayerController::discardScreenshot()
    {
        m_screenshot = QVideoFrame();
    }

    void PlayerController::saveScreenshot(QUrl targetFileName)
    {
        if (!m_screenshot.isValid() || !targetFileName.isValid())
        {
            discardScreenshot();
            return;
        }
        const QString path   = QDir::toNativeSeparators(targetFileName.toLocalFile());
        const QImage  image  = m_screenshot.toImage();
        const QUrl    folder = targetFileName.adjusted(QUrl::RemoveFilename);

        // The watcher is this object's child: a write that ends after this object has gone
        // reports to no one.
        auto* watcher = new QFutureWatcher<bool>(this);
        connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, folder, targetFileName] {
            if (watcher->result())
                m_settings.setScreenshotFolder(folder);
            else
                emit screenshotSaveFailed(targetFileName);
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), writeScreenshot, image, path));
        discardScreenshot();
    }
}
