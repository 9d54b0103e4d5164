#pragma once

#include "TempDir.hpp"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ShellTest
{
    // A fresh home folder for the length of a test: HOME points at it and the XDG folder
    // variables are unset, so the standard folders (application data, pictures, movies) lie
    // inside it. The environment is restored afterwards.
    class TemporaryHome
    {
    public:
        explicit TemporaryHome(const std::string& folderName = "home");
        ~TemporaryHome();
        TemporaryHome(const TemporaryHome&)            = delete;
        TemporaryHome& operator=(const TemporaryHome&) = delete;

        QString path() const { return home; }
        QString dataHome() const { return home + QStringLiteral("/.local/share"); }
        QString logFile() const { return dataHome() + QStringLiteral("/VemoMediaPlayer/VemoMediaPlayer.log"); }

    private:
        void set(const char* name, const std::optional<QByteArray>& value);

        TestSupport::TempDir                              root;
        QString                                           home;
        std::map<std::string, std::optional<QByteArray>>  saved;
    };

    // The lines of a text file, without their line ends; none when it cannot be read.
    std::vector<std::string> readLines(const QString& path);

    // Whether some line ends with `end`.
    bool hasLineEndingWith(const std::vector<std::string>& lines, const std::string& end);
}
