#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace SecuredPlayer
{
    // What the screens may ask about the local file system, by local-file URL. A URL that is not
    // a local file names nothing.
    class LocalFiles : public QObject
    {
        Q_OBJECT
        QML_ELEMENT
        QML_SINGLETON

    public:
        using QObject::QObject;

        // The folder that the URL names, with "." and ".." resolved, or an empty URL when it
        // names no existing folder.
        Q_INVOKABLE QUrl existingFolder(const QUrl& url) const;
        // Whether anything is at the URL's path: a file, a folder, or a link even where it leads
        // nowhere (writing there would make its target).
        Q_INVOKABLE bool exists(const QUrl& url) const;
    };
}
