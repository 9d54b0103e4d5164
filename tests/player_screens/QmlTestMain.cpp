// Runs the player screens' QML tests offscreen: the Quick Controls style pinned to Basic, the
// English catalogue installed, the shell's root-context properties, the library's root names
// for documents made outside a player window, and the test host `testHost`.
#include "RootWindowNames.hpp"
#include "TestHost.hpp"

#include <Translator.hpp>
#include <TranslatorLoading.hpp>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        translator = SecuredPlayer::loadTranslator(QStringLiteral(":/translations"), QStringLiteral("values-"));
        if (translator)
            QCoreApplication::installTranslator(translator.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        OrvaneTests::provideRootWindowNames(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("applicationVersion"), QStringLiteral("1.0"));
        engine->rootContext()->setContextProperty(QStringLiteral("testHost"), new ScreensTest::TestHost(engine));
    }

private:
    std::unique_ptr<SecuredPlayer::Translator> translator;
};

QUICK_TEST_MAIN_WITH_SETUP(player_screens, Setup)

#include "QmlTestMain.moc"
