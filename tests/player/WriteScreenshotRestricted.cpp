// Writes a picture as the player writes a screenshot, in a process restricted as a user's desktop
// can be:
//
//   write_screenshot_restricted PICTURE TARGET [--room BYTES] [--user UID:GID[,GID...]]
//
//   --room   the process may write no file beyond BYTES, as on a disk with only that much room
//            left: the write fails part-way, as a write on a full disk does, rather than ending
//            the process.
//   --user   the process runs as user UID with the primary group GID and the other groups as
//            its supplementary ones, as an ordinary user of a shared folder does.
//
// Exits with 0 when the screenshot was written, 1 when it was not and 2 when the restriction could
// not be made; the player's log lines go to standard error.
#include "ScreenshotFiles.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>

#include <csignal>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
    bool limitRoom(const QString& bytesText)
    {
        bool         valid = false;
        const rlim_t bytes = bytesText.toULongLong(&valid);
        const rlimit limit{bytes, bytes};
        return valid && setrlimit(RLIMIT_FSIZE, &limit) == 0 && std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    }

    bool becomeUser(const QString& user)
    {
        const QStringList  ids   = user.split(QLatin1Char(':'));
        bool               isUid = false;
        const uid_t        uid   = ids.first().toUInt(&isUid);
        bool               valid = ids.size() == 2 && isUid;
        std::vector<gid_t> groups;
        for (const QString& group : ids.value(1).split(QLatin1Char(',')))
        {
            bool isNumber = false;
            groups.push_back(group.toUInt(&isNumber));
            valid = valid && isNumber;
        }
        return valid && setgroups(groups.size() - 1, groups.data() + 1) == 0 && setgid(groups.front()) == 0 &&
               setuid(uid) == 0;
    }
}

int main(int argc, char** argv)
{
    QCoreApplication   application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption room(QStringLiteral("room"), QString(), QStringLiteral("bytes"));
    const QCommandLineOption user(QStringLiteral("user"), QString(), QStringLiteral("uid:gids"));
    parser.addOptions({room, user});
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2)
        return 2;
    const QImage picture(arguments.at(0));
    if (picture.isNull() || (parser.isSet(room) && !limitRoom(parser.value(room))) ||
        (parser.isSet(user) && !becomeUser(parser.value(user))))
        return 2;
    return SecuredPlayer::writeScreenshot(picture, arguments.at(1)) ? 0 : 1;
}
