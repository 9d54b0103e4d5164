#pragma once

#include <FileHandle.hpp>

#include <QString>
#include <QUrl>

namespace SecuredPlayer
{
    // The export as the player holds it from the moment it is chosen: one open file, which the
    // media pipelines open again by a name that stands for that open file (/proc/self/fd/<n>),
    // so that they play the very file that was verified, whatever happens at its path later.
    // Where the system has no such names, the pipelines open the path, which then has to go on
    // naming the opened file.
    class PlaybackFile
    {
    public:
        static constexpr const char* kDescriptorFolder = "/proc/self/fd";

        PlaybackFile() = default;
        // Opens a local file, refusing anything but a regular file (FileHandle::open); not open
        // when refused.
        static PlaybackFile open(const QString& path, const QString& descriptorFolder = kDescriptorFolder);
        // A hold of its own on the file that a playback URL names: for an open file of this
        // process, a duplicate of it with a name of its own, so that the file stays there for
        // as long as this object does; any other URL as it stands, holding nothing. When the
        // open file cannot be duplicated (too many open files, say), nothing is held and the
        // URL is empty: the number it named is never handed on unheld.
        static PlaybackFile hold(const QUrl& url, const QString& descriptorFolder = kDescriptorFolder);

        bool    isOpen() const { return file.isOpen(); }
        int     descriptor() const { return file.descriptor(); }
        QString path() const { return filePath; }
        // What media pipelines open.
        QUrl url() const { return playbackUrl; }
        // Whether pipelines open the open file itself rather than its path.
        bool isBoundToOpenFile() const { return bound; }
        // The file that playback reads, as it is now: the open file, or the file at the path.
        OFXParser::FileIdentity identity() const;

    private:
        static PlaybackFile bind(OFXParser::FileHandle file, QString path, const QString& descriptorFolder);

        OFXParser::FileHandle file;
        QString               filePath;
        QUrl                  playbackUrl;
        bool                  bound = false;
    };
}
