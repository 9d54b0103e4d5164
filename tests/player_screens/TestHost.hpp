// What the screen tests drive or observe outside QML: the shell's root-context property
// `initialFile`, drags and drops from outside the program, the links handed to the system's
// URL service (recorded, never opened), and a folder of their own for paths the screens browse.
#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

class QQuickWindow;

namespace ScreensTest
{
    class TestHost : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
        // A folder made for this run and removed at its end (a local path).
        Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

    public:
        explicit TestHost(QQmlEngine* engine);
        ~TestHost() override;

        QStringList openedUrls() const { return m_openedUrls; }
        QString     dataFolder() const { return m_dataFolder.path(); }

        Q_INVOKABLE void setInitialFile(const QUrl& url);
        Q_INVOKABLE void clearOpenedUrls();
        // Writes an empty file of that name into the data folder, making the folders that its
        // name passes through.
        Q_INVOKABLE void createDataFile(const QString& name) const;
        // Drags data (MIME type -> text) from outside onto `position` of the window and drops it
        // there, as the window system delivers it. Returns whether the drop was accepted.
        Q_INVOKABLE bool drop(QQuickWindow* window, QPointF position, const QVariantMap& data);

    public slots:
        void openUrl(const QUrl& url);

    signals:
        void openedUrlsChanged();

    private:
        QQmlEngine*   m_engine;
        QStringList   m_openedUrls;
        QTemporaryDir m_dataFolder;
    };
}
