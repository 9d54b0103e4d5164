// Writes a picture as the player writes a screenshot, in a process that may write no file beyond
// a given size, as on a disk with only that much room left: the write fails part-way, as a write
// on a full disk does, rather than ending the process.
//
//   write_screenshot_limited PICTURE TARGET BYTES
//
// Exits with 0 when the screenshot was written and 1 when it was not; the player's log line goes
// to standard error.
#include "ScreenshotFiles.hpp"

#include <QCoreApplication>
#include <QImage>

#include <csignal>

#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const QImage picture(arguments.at(1));
    if (picture.isNull())
        return 2;
    const rlim_t bytes = arguments.at(3).toULongLong();
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        return 2;
    return SecuredPlayer::writeScreenshot(picture, arguments.at(2)) ? 0 : 1;
}
