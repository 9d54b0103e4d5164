/*
 * Each query reads its URL through one helper; a non-local URL gives empty file information, which
 * is no folder and does not exist.
 */
#include "LocalFiles.hpp"

#include <QDir>
#include <QFileInfo>

namespace SecuredPlayer
{
    namespace
    {
        QFileInfo infoOf(const QUrl& url)
        {
            return url.isLocalFile() ? QFileInfo(url.toLocalFile()) : QFileInfo();
        }
    }

    QUrl LocalFiles::existingFolder(const QUrl& url) const
    {
        const QFileInfo info = infoOf(url);
        return info.isDir() ? QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath())) : QUrl();
    }

    bool LocalFiles::exists(const QUrl& url) const
    {
        const QFileInfo info = infoOf(url);
        // exists() follows links, so a dangling link needs isSymLink.
        return info.exists() || info.isSymLink();
    }
}
