// GoogleTest main with a QGuiApplication, which QML engines with Qt Quick types need.
#include <QGuiApplication>
#include <QQuickStyle>

#include <StaticPlugins.hpp>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless unless a test run asks for a display (test discovery runs without the test's environment).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
