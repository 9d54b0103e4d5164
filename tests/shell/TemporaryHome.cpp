/*
 * Gives a test its own home folder inside a temporary directory and points the process environment
 * at it. Before each variable is changed, its earlier value is recorded so that the destructor can
 * put it back. The file also holds helpers that read a text file into lines and match line
 * endings.
 */
#include "TemporaryHome.hpp"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace ShellTest
{
    TemporaryHome::TemporaryHome(const std::string& folderName)
    {
        home = QDir(QString::fromStdString(root.Path().string())).filePath(QString::fromStdString(folderName));
        QDir().mkpath(home);
        set("HOME", home.toUtf8());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            set(name, std::nullopt);
    }

    TemporaryHome::~TemporaryHome()
    {
        for (const auto& [name, value] : saved)
        {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
    }

    void TemporaryHome::set(const char* name, const std::optional<QByteArray>& value)
    {
        // emplace keeps the first entry saved for a name, so setting a variable twice still
        // restores the value it had before the object existed.
        saved.emplace(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::vector<std::string> readLines(const QString& path)
    {
        std::vector<std::string> lines;
        QFile                    file(path);
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        QTextStream stream(&file);
        QString     line;
        while (stream.readLineInto(&line))
            lines.push_back(line.toStdString());
        return lines;
    }

    bool hasLineEndingWith(const std::vector<std::string>& lines, const std::string& end)
    {
        // Compares the tail in place: for the line "abc" and the end "bc", the comparison starts
        // at offset 1. A line shorter than end is rejected first, which keeps that offset from
        // underflowing.
        return std::any_of(lines.begin(), lines.end(), [&end](const std::string& line) {
            return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
        });
    }
}
