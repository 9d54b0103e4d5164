#include "PlaybackFile.hpp"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace SecuredPlayer
{
    PlaybackFile PlaybackFile::open(const QString& path, const QString& descriptorFolder)
    {
        if (path.isEmpty())
            return {};
        return bind(OFXParser::FileHandle::open(path), path, descriptorFolder);
    }

    PlaybackFile PlaybackFile::hold(const QUrl& url, const QString& descriptorFolder)
    {
        const QString local  = url.toLocalFile();
        const QString prefix = descriptorFolder + QLatin1Char('/');
        bool          isNumber = false;
        const int     descriptor = local.startsWith(prefix) ? local.mid(prefix.size()).toInt(&isNumber) : -1;
        if (isNumber)
        {
            OFXParser::FileHandle duplicate = OFXParser::FileHandle::duplicate(descriptor);
            if (duplicate.isOpen())
                return bind(std::move(duplicate), local, descriptorFolder);
            // The number is not held: by the time a pipeline opened it, it could name another
            // file that the process opened meanwhile. Nothing is played from it.
            qInfo() << "Failed to hold the open file" << local << ":" << std::strerror(errno) << "- its thumbnails are off";
            return {};
        }
        PlaybackFile asItStands;
        asItStands.playbackUrl = url;
        return asItStands;
    }

    PlaybackFile PlaybackFile::bind(OFXParser::FileHandle file, QString path, const QString& descriptorFolder)
    {
        PlaybackFile playback;
        if (!file.isOpen())
            return playback;
        // The name opens this very file only where the system lists the process's open files
        // there; elsewhere the pipelines have nothing but the path.
        const QString name = descriptorFolder + QLatin1Char('/') + QString::number(file.descriptor());
        playback.bound     = OFXParser::FileIdentity::ofPath(name).isSameFile(file.identity());
        if (!playback.bound)
        {
            static std::once_flag noted;
            std::call_once(noted, [&] {
                qInfo() << "Playback is bound by path:" << descriptorFolder << "does not name the open files";
            });
        }
        playback.playbackUrl = QUrl::fromLocalFile(playback.bound ? name : path);
        playback.file        = std::move(file);
        playback.filePath    = std::move(path);
        return playback;
    }

    OFXParser::FileIdentity PlaybackFile::identity() const
    {
        return bound ? file.identity() : OFXParser::FileIdentity::ofPath(filePath);
    }
}
