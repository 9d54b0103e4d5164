#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace PlayerTest
{
    // Wall-clock start of the test recordings: 2024-01-01 00:00:00 UTC. Their time zone is
    // UTC+1 from that instant on.
    constexpr uint64_t kRecordingStart = 1704067200000ULL;
    constexpr int      kZoneOffsetSec  = 3600;
    const char* const  kDeviceId       = "VMC4030A1B2C3";
    const char* const  kUnitMac        = "00:1A:2B:3C:4D:5E";

    // The test recordings, made once per build of the code that makes them and shared by every
    // test process.
    struct Media
    {
        QByteArray rootPem;     // the root that issued the device certificate
        // 320 x 240 H.264 with AAC audio, 4 s, signed, camera "Yard/Gate". Two recorded
        // stretches: [start, start + 2 s) at media 0 to 2 s and [start + 60 s, start + 62 s)
        // at media 2 to 4 s.
        QString twoStretches;
        // 320 x 240 H.265 without audio, 2 s, signed, camera "Porch", one stretch from
        // start + 1 h.
        QString hevcSilent;
        QString tampered;       // twoStretches with a media byte changed after signing
        QString plain;          // an ffmpeg MP4 without any signature, 2 s
        QString notMedia;       // text under an .mp4 name
        QString thumbnails;     // 640 x 480 H.264, 10 s, a key frame every second, unsigned
    };

    const Media& media();

    // Folder of the media (named after the digest of the code that makes them), for tests that
    // add files of their own.
    QString mediaFolder();

    // Puts a copy of a file at the path by renaming it there: another file takes the path,
    // whatever was there before.
    void replaceWithACopy(const QString& path, const QString& source);

    // Writes into the file itself: one byte more at its end.
    void appendAByte(const QString& path);

    // Whether this process holds the file at the path open, by any descriptor.
    bool processHolds(const QString& path);
}
