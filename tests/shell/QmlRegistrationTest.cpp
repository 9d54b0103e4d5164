/*
 * Checks that the player's QML module resolves from resources built into the binary: an engine
 * whose only added import path is qrc:/qt/qml compiles a tiny document that imports the module.
 */
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

TEST(QmlRegistrationTest, PlayerModuleImportsInVersionOneWithoutAnyFileOnDisk)
{
    int                argc = 1;
    char               name[] = "secured_player";
    char*              argv[] = {name, nullptr};
    QGuiApplication    application(argc, argv);
    QQmlEngine         engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    // Both the versioned and the unversioned import must compile.
    for (const char* import : {"import secured_player 1.0", "import secured_player"})
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray(import) + "\nimport QtQml\nQtObject {}\n", QUrl());
        EXPECT_TRUE(component.isReady()) << import << ": " << component.errorString().toStdString();
    }
}
