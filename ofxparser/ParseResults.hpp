#pragma once

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <cstdint>

// One recorded stretch: wall-clock time and media time of its start and end, in milliseconds.
struct TimelineSegment
{
    uint64_t utcStart   = 0;
    uint64_t mediaStart = 0;
    uint64_t mediaEnd   = 0;
    uint64_t utcEnd     = 0;
};

namespace OFXParser
{
    // What the parse-and-verify task reports, in order: kParsing, kInProgress, then one verdict.
    enum VerificationStatus : int
    {
        kIdle       = 0,
        kParsing    = 1,
        kNotSigned  = 2,
        kInProgress = 3,
        kCanceled   = 4,
        kVerified   = 5,
        kTampered   = 6
    };

    struct OnvifChannel
    {
        uint32_t number = 0;
        QString  name;
        QString  info1;
        QString  info2;
        QString  info3;
    };

    // The device description of an export; the first word of `device` is the device identifier
    // and the first channel's name is the camera name.
    struct OnvifMetaData
    {
        QString             device;
        QString             info1;
        QString             unitMac;
        uint64_t            value = 0;
        QString             info2;
        QList<OnvifChannel> channels;
    };

    struct VideoData
    {
        QSize   resolution;  // invalid (-1 x -1) when the track header is missing
        QString codec;       // "H.264", "H.265" or empty
    };

    struct TimelineData
    {
        QList<TimelineSegment> segments;
        // UTC epoch milliseconds -> UTC offset in seconds in force from that instant.
        QMap<uint64_t, int> utcOffsets;
    };

    // Makes the result types known to Qt under their full names, so that signals can carry
    // them across threads. Safe to call more than once.
    void registerMetaTypes();

    inline QDataStream& operator<<(QDataStream& stream, VerificationStatus status)
    {
        return stream << static_cast<qint32>(status);
    }

    inline QDataStream& operator>>(QDataStream& stream, VerificationStatus& status)
    {
        qint32 value = 0;
        stream >> value;
        status = static_cast<VerificationStatus>(value);
        return stream;
    }
}

Q_DECLARE_METATYPE(OFXParser::VerificationStatus)
Q_DECLARE_METATYPE(OFXParser::OnvifMetaData)
Q_DECLARE_METATYPE(OFXParser::VideoData)
Q_DECLARE_METATYPE(OFXParser::TimelineData)
