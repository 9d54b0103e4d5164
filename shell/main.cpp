/*
 * Runs the player on main.qml from the Qt resources and returns its exit code.
 */
#include "Application.hpp"

#include <QUrl>

int main(int argc, char** argv)
{
    return SecuredPlayer::runApplication(argc, argv, QUrl(QStringLiteral("qrc:/qt/qml/secured_player/main.qml")));
}
