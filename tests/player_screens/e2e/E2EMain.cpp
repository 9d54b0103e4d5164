// The main of the end-to-end tests. They run under a window manager, as a user's desktop has
// one: it activates windows and carries out full screen.
#include "PlayerSession.hpp"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QProcess windowManager;
    if (!ScreensE2E::startWindowManager(windowManager))
    {
        std::cerr << "The window manager did not start\n";
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    windowManager.terminate();
    windowManager.waitForFinished(5000);
    return status;
}
