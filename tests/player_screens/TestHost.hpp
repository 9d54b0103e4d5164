// What the screen tests drive or observe outside QML: the shell's root-context property
// `initialFile`, drags and drops from outside the program, and the links handed to the system's
// URL service (recorded, never opened).
#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QQuickWindow;

namespace ScreensTest
{
    class TestHost : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

    public:
        explicit TestHost(QQmlEngine* engine);
        ~TestHost() override;

        QStringList openedUrls() const { return m_openedUrls; }

        Q_INVOKABLE void setInitialFile(const QUrl& url);
        Q_INVOKABLE void clearOpenedUrls();
        // Drags data (MIME type -> text) from outside onto `position` of the window and drops it
        // there, as the window system delivers it. Returns whether the drop was accepted.
        Q_INVOKABLE bool drop(QQuickWindow* window, QPointF position, const QVariantMap& data);

    public slots:
        void openUrl(const QUrl& url);

    signals:
        void openedUrlsChanged();

    private:
        QQmlEngine* m_engine;
        QStringList m_openedUrls;
    };
}
