#pragma once

class QUrl;

namespace SecuredPlayer
{
    // Runs the player from start to end: routes Qt's messages into the log, builds the logs,
    // creates the application, installs the translation catalogue, loads `mainQml` into a QML
    // engine and runs the event loop. Returns the exit code: the event loop's, or -1 when the
    // root object of `mainQml` cannot be created.
    int runApplication(int& argc, char** argv, const QUrl& mainQml);
}
