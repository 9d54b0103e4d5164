// The player controller's device-information map and remembered video folder.
#include "PlayerController.hpp"

#include "TimeFormats.hpp"

#include <QDateTime>
#include <QLocale>
#include <QMediaMetaData>

namespace SecuredPlayer
{
    namespace
    {
        // Month name, day and time, as "March 05, 14:07:09" in English.
        QString deviceTimeFormat()
        {
            // systemClockFormat supplies the time part after the comma, and QLocale renders the
            // result, so month names follow the system locale.
            return QStringLiteral("MMMM dd,") + systemClockFormat();
        }
    }

    QVariantMap PlayerController::getDeviceInfo() const
    {
        return m_deviceInfo;
    }

    void PlayerController::clearDeviceInfo()
    {
        m_deviceInfo.clear();
        setDeviceInfoReady(false);
    }

    void PlayerController::setDeviceInfoReady(bool ready)
    {
        m_deviceInfoReady = ready;
        emit deviceInfoReadyChanged(m_deviceInfoReady);
    }

    void PlayerController::updateDeviceParsedMetaDataInfo(OFXParser::OnvifMetaData parsedMetaData, OFXParser::VideoData videoData)
    {
        // Only the first space-separated word of the device string is kept, so "ABC 1.2" gives
        // "ABC"; an empty string gives an empty ID, because split returns one empty part.
        m_deviceInfo.insert(QStringLiteral("deviceID"), parsedMetaData.device.split(QLatin1Char(' ')).first());
        m_deviceInfo.insert(QStringLiteral("unitMAC"), parsedMetaData.unitMac);
        // With no channels, the camera name is left out rather than set empty.
        if (!parsedMetaData.channels.isEmpty())
            m_deviceInfo.insert(QStringLiteral("cameraName"), parsedMetaData.channels.first().name);
        m_deviceInfo.insert(QStringLiteral("resolution"), videoData.resolution);
        m_deviceInfo.insert(QStringLiteral("videoCodec"), videoData.codec);
        setDeviceInfoReady(true);
    }

    void PlayerController::updateDevicePlayerMetaDataInfo()
    {
        const QVariant duration = m_player->metaData().value(QMediaMetaData::Duration);
        // Entries added here and in the timeline update raise no signal; screens see them on their
        // next getDeviceInfo call.
        if (duration.isValid())
            m_deviceInfo.insert(QStringLiteral("durationMs"), duration);
    }

    void PlayerController::updateDeviceTimelineInfo()
    {
        const QString format = deviceTimeFormat();
        const QSizeF  range  = m_timelineController->range();
        // The range holds the start in its width and the end in its height, in milliseconds since
        // the epoch; each is shown in the zone that the timeline gives for that instant.
        auto          text   = [&](double bound) {
            const auto ms = static_cast<qint64>(bound);
            const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, m_timelineController->zoneAt(static_cast<quint64>(bound)));
            return QLocale::system().toString(time, format);
        };
        m_deviceInfo.insert(QStringLiteral("startingOn"), text(range.width()));
        m_deviceInfo.insert(QStringLiteral("endingOn"), text(range.height()));
    }

    QUrl PlayerController::videoPath()
    {
        return QUrl::fromLocalFile(m_settings.videoFolder().path());
    }

    void PlayerController::saveVideoPath(QUrl url)
    {
        // Only the folder is kept: RemoveFilename drops the last path segment, so /a/b/clip.mp4 is
        // stored as /a/b/.
        m_settings.setVideoFolder(url.adjusted(QUrl::RemoveFilename));
    }
}
