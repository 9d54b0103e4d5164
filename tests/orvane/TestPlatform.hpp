// Platform services that QML tests drive or observe: the cursor flash time, the layout
// direction, and the links handed to the system's URL service (recorded instead of opened).
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace OrvaneTests
{
    class TestPlatform : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

    public:
        explicit TestPlatform(QObject* parent = nullptr);
        ~TestPlatform() override;

        QStringList openedUrls() const;

        Q_INVOKABLE void clearOpenedUrls();
        Q_INVOKABLE void setCursorFlashTime(int milliseconds);
        Q_INVOKABLE void setLayoutDirection(Qt::LayoutDirection direction);

    public slots:
        void openUrl(const QUrl& url);

    signals:
        void openedUrlsChanged();

    private:
        QStringList m_openedUrls;
    };
}
