/*
 * Registers this object as the desktop URL handler for a fixed list of schemes when constructed,
 * and removes those handlers when destroyed. While it lives, a link opened with one of those
 * schemes reaches openUrl, which records the URL's text and emits openedUrlsChanged.
 * clearOpenedUrls empties the record and also emits. The other two methods change application-wide
 * settings, which stay changed after the object is gone.
 */
#include "TestPlatform.hpp"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QStyleHints>

namespace OrvaneTests
{
    namespace
    {
        // Every scheme a link might carry in the tests, so that nothing reaches a real program.
        const QStringList kSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                      QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("javascript"),
                                      QStringLiteral("vemo")};
    }

    TestPlatform::TestPlatform(QObject* parent) : QObject(parent)
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }

    TestPlatform::~TestPlatform()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList TestPlatform::openedUrls() const { return m_openedUrls; }

    void TestPlatform::clearOpenedUrls()
    {
        m_openedUrls.clear();
        emit openedUrlsChanged();
    }

    void TestPlatform::setCursorFlashTime(int milliseconds)
    {
        QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
    }

    void TestPlatform::setLayoutDirection(Qt::LayoutDirection direction)
    {
        QGuiApplication::setLayoutDirection(direction);
    }

    // Reached by name through the handler registration, so it must stay a slot taking a QUrl.
    void TestPlatform::openUrl(const QUrl& url)
    {
        m_openedUrls.append(url.toString());
        emit openedUrlsChanged();
    }
}
