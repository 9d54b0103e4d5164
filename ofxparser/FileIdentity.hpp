#pragma once

#include <QMetaType>
#include <QString>

namespace OFXParser
{
    // Tells one file from another, and a file from itself after a change: the device and inode
    // it lives on, its size and its modification time to the nanosecond. A file replaced at its
    // path (another inode), shortened, extended or written to shows another identity.
    struct FileIdentity
    {
        quint64 device              = 0;
        quint64 inode               = 0;
        qint64  size                = -1;  // -1: there is no such file
        qint64  modifiedSeconds     = 0;
        qint64  modifiedNanoseconds = 0;

        bool isValid() const { return size >= 0; }
        // Whether both name one file, as it may be at different moments.
        bool isSameFile(const FileIdentity& other) const { return isValid() && device == other.device && inode == other.inode; }

        // The file that a (UTF-8) path names now, symbolic links followed; invalid when none.
        static FileIdentity ofPath(const QString& path);
        // The file behind an open descriptor; invalid when it cannot be examined.
        static FileIdentity ofDescriptor(int descriptor);
    };

    bool operator==(const FileIdentity& a, const FileIdentity& b);
    bool operator!=(const FileIdentity& a, const FileIdentity& b);
}

Q_DECLARE_METATYPE(OFXParser::FileIdentity)
