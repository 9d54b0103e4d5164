/*
 * Hosts the screen tests inside QML. It takes over the opening of http, https and file URLs and
 * records them in openedUrls instead, sets the root-context property initialFile, creates empty
 * files in the data folder, and plays a drag and drop into a window through enter, move and drop
 * events. The URL handlers live as long as the host, which the engine owns.
 */
#include "TestHost.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QQmlContext>
#include <QQuickWindow>

namespace ScreensTest
{
    namespace
    {
        const QStringList kSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};
    }

    TestHost::TestHost(QQmlEngine* engine) : QObject(engine), m_engine(engine)
    {
        // QDesktopServices calls the handler by name, so openUrl must stay invocable under that
        // exact name.
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
        // Sets initialFile to an empty URL so that documents reading it find it defined from the
        // start.
        setInitialFile(QUrl());
    }

    TestHost::~TestHost()
    {
        // The handlers are unset so that no URL opening is routed to a destroyed host.
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void TestHost::setInitialFile(const QUrl& url)
    {
        m_engine->rootContext()->setContextProperty(QStringLiteral("initialFile"), url);
    }

    void TestHost::clearOpenedUrls()
    {
        m_openedUrls.clear();
        emit openedUrlsChanged();
    }

    void TestHost::createDataFile(const QString& name) const
    {
        const QString path = QDir(dataFolder()).filePath(name);
        // mkpath creates the parent folders, so nested names such as "a/b.mp4" work.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Opening for writing creates the file empty, or truncates an existing one; the file
        // closes when it goes out of scope.
        file.open(QIODevice::WriteOnly);
    }

    bool TestHost::drop(QQuickWindow* window, QPointF position, const QVariantMap& data)
    {
        QMimeData mime;
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            mime.setData(it.key(), it.value().toString().toUtf8());
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

        QDragEnterEvent enter(position.toPoint(), actions, &mime, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        // The sequence stops at the first event that is not accepted, as a refused real drag does,
        // and returns false.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(position.toPoint(), actions, &mime, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(position, actions, &mime, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted();
    }

    void TestHost::openUrl(const QUrl& url)
    {
        m_openedUrls.append(url.toString());
        emit openedUrlsChanged();
    }
}
