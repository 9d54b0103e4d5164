// Runs the library's QML tests with the static modules imported, the Quick Controls style
// pinned to Basic, the root window's names `ui` and `roboto`, and the test hooks `platform`
// and `consoleLog`.
#include "ConsoleLog.hpp"
#include "RootWindowNames.hpp"
#include "TestPlatform.hpp"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <StaticPlugins.hpp>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        OrvaneTests::provideRootWindowNames(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("platform"), new OrvaneTests::TestPlatform(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("consoleLog"), new OrvaneTests::ConsoleLog(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(orvane, Setup)

#include "QmlTestMain.moc"
