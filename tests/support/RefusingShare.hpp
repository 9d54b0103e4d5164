// The environment that makes a process preload the refusing share (RefusingShare.cpp): the files
// whose paths match `paths` (fnmatch) are refused `at` "sync" or "close" with `error` ("EDQUOT",
// "EIO", "EINVAL", ...).
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace TestSupport
{
    inline QProcessEnvironment refusingShare(const QString& paths, const QString& at, const QString& error)
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(REFUSING_SHARE));
        environment.insert(QStringLiteral("REFUSING_SHARE_PATHS"), paths);
        environment.insert(QStringLiteral("REFUSING_SHARE_AT"), at);
        environment.insert(QStringLiteral("REFUSING_SHARE_ERROR"), error);
        return environment;
    }
}
