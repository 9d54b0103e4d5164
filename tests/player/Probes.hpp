// Test access to members that the screens never reach: the controllers' media players and the
// handlers that the parser and the media player call.
#pragma once

#include "PlayerController.hpp"
#include "ThumbnailController.hpp"
#include "ThumbnailWorker.hpp"

#include <QThread>

namespace SecuredPlayer
{
    struct PlayerControllerProbe
    {
        static QMediaPlayer& player(PlayerController& c) { return *c.m_player; }
        static void verificationState(PlayerController& c, OFXParser::VerificationStatus s) { c.onVerificationStateChanged(s); }
        static void mediaStatus(PlayerController& c, QMediaPlayer::MediaStatus s) { c.onMediaStatusChanged(s); }
        static void description(PlayerController& c, const OFXParser::OnvifMetaData& d, const OFXParser::VideoData& v)
        {
            c.updateDeviceParsedMetaDataInfo(d, v);
        }
        static void playerMetaData(PlayerController& c) { c.updateDevicePlayerMetaDataInfo(); }
        static void clearDeviceInfo(PlayerController& c) { c.clearDeviceInfo(); }
    };

    struct ThumbnailControllerProbe
    {
        static QThread*         thread(ThumbnailController& c) { return c.m_thread; }
        static ThumbnailWorker* worker(ThumbnailController& c) { return c.m_worker; }
    };
}
