#pragma once

class QUrl;

namespace SecuredPlayer
{
    // Runs the player from start to end: routes Qt's messages into the log, builds the logs,
    // creates the application, installs the translation catalogue, loads `mainQml` into a QML
    // engine and runs the event loop. SIGINT, SIGTERM and SIGHUP end the event loop as a closed
    // window does. Returns the exit code: the event loop's, -1 when the root object of `mainQml`
    // cannot be created, 128 plus the signal's number when a signal ended it.
    int runApplication(int& argc, char** argv, const QUrl& mainQml);
}
