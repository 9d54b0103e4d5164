/*
 * Starts a program under test in a private home and drives it from outside, as a user on the X
 * server would. The constructor sets up the environment and starts the process. waitForWindow then
 * finds the window by name and stores its id in m_windowId, which activate, geometry, moveTo,
 * click, wheel, grab and the desktop calls all use, so it must succeed before them. Input and
 * window queries run through the xdotool and xwininfo tools. Screen pixels come from Qt's screen
 * grab, and countColour and changedShare compare those grabs.
 */
#include "PlayerSession.hpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/types.h>

namespace ScreensE2E
{
    namespace
    {
        // Returns the trimmed standard output, or an empty string when the program does not finish
        // within 10 s or exits with a nonzero code. Callers therefore read empty output as
        // "nothing found" or failure.
        QString run(const QString& program, const QStringList& arguments)
        {
            QProcess process;
            process.start(program, arguments);
            if (!process.waitForFinished(10000) || process.exitCode() != 0)
                return {};
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        }

        // The NAME=value lines that xdotool prints with --shell.
        QMap<QString, int> shellValues(const QStringList& arguments)
        {
            QMap<QString, int> values;
            // Each line is split at its first '=': for example "WIDTH=640" gives WIDTH → 640. A
            // value that is not a number becomes 0, and a repeated name keeps its last value.
            for (const QString& line : run(QStringLiteral("xdotool"), arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
            return values;
        }

        // A stand-in for the system browser: it writes the link it is given, and opens nothing.
        void installBrowserStandIn(const QString& home)
        {
            // The script goes in <home>/bin, which the constructor puts first on PATH, so the
            // child finds this xdg-open before the system's.
            QDir(home).mkpath(QStringLiteral("bin"));
            const QString path = home + QStringLiteral("/bin/xdg-open");
            QFile script(path);
            script.open(QIODevice::WriteOnly);
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1/opened-links.txt'\n").arg(home).toUtf8());
            script.close();
            // Owner-only permissions, including execute, so the shell can run the script.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // Unlike run, the output is discarded. Success means the tool finished within 10 s and exited
    // with 0.
    bool xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

    // Delegates with the built player program and a window-name pattern anchored to the start of
    // the title.
    PlayerSession::PlayerSession(const QString& home, const QStringList& arguments, const QProcessEnvironment& environment)
        : PlayerSession(home, QStringLiteral(SECURED_PLAYER_PROGRAM), arguments, QStringLiteral("^Vemo Media Player"), environment)
    {
    }

    PlayerSession::PlayerSession(const QString& home, const QString& program, const QStringList& arguments, const QString& windowName,
                                 const QProcessEnvironment& added)
        : m_home(home), m_windowName(windowName)
    {
        installBrowserStandIn(home);
        // Starts from the test's own environment. HOME and PATH point into the private home,
        // LANG=C gives a fixed locale, and Qt is sent to the X server with the GStreamer media
        // backend.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("PATH"), home + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_MEDIA_BACKEND"), QStringLiteral("gstreamer"));
        // A fresh home each time: the plug-in registry is shared instead of made at every start.
        environment.insert(QStringLiteral("GST_REGISTRY"), QStringLiteral(TEST_GSTREAMER_REGISTRY));
        // Removing these keeps the host's locale, XDG folders, desktop theme and browser choice
        // out of the child.
        for (const char* name : {"QT_QUICK_BACKEND", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                 "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "BROWSER", "DEFAULT_BROWSER"})
            environment.remove(QString::fromLatin1(name));
        // `added` goes in last, so it overrides anything set or removed above.
        environment.insert(added);
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(home);
        // Merged channels let log() read standard output and standard error as one stream.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        m_process.waitForStarted();
    }

    PlayerSession::~PlayerSession()
    {
        // Nothing to do for a process that never started or has already exited. Otherwise it is
        // asked to terminate and, after 10 s more, killed.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
        {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool startWindowManager(QProcess& windowManager)
    {
        // Up to three attempts. Each needs the start to succeed within kPatience, then waits until
        // either the window manager has died or get_desktop answers. The final state check tells
        // those two apart.
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            if (windowManager.waitForStarted(int(kPatience.count()))
                && waitUntil([&] {
                       return windowManager.state() != QProcess::Running || xdotool({QStringLiteral("get_desktop")});
                   })
                && windowManager.state() == QProcess::Running)
                return true;
            // Killed and reaped before the next attempt, so the same QProcess can be started
            // again.
            windowManager.kill();
            windowManager.waitForFinished(int(kPatience.count()));
        }
        return false;
    }

    bool PlayerSession::waitForWindow(std::chrono::milliseconds timeout)
    {
        // Polls xdotool's search for visible windows whose name matches. The first id found is
        // kept.
        const bool shown = waitUntil(
            [this] {
                const QStringList ids = run(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             m_windowName})
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                if (!ids.isEmpty())
                    m_windowId = ids.first();
                return !ids.isEmpty();
            },
            timeout);
        // A window that shows but cannot be activated also counts as failure.
        return shown && activate();
    }

    // Keys go to the focused window, and the window's shortcuts act only while it is the active
    // one.
    bool PlayerSession::activate()
    {
        return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_windowId});
    }

    bool PlayerSession::minimise()
    {
        return xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), m_windowId});
    }

    bool PlayerSession::showOtherDesktop()
    {
        // Switches to desktop 1, then waits until xwininfo no longer reports the window as
        // viewable.
        return xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")}) && waitUntil([this] { return !isOnScreen(); });
    }

    bool PlayerSession::isOnScreen() const
    {
        // An empty result, from a failed xwininfo, reads as not on screen.
        return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_windowId}).contains(QStringLiteral("IsViewable"));
    }

    QString PlayerSession::title() const
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), m_windowId});
    }

    QRect PlayerSession::geometry() const
    {
        // Missing keys read as 0, so a failed query gives an empty rectangle at 0,0.
        const QMap<QString, int> values = shellValues({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_windowId});
        return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
                     values.value(QStringLiteral("HEIGHT")));
    }

    void PlayerSession::moveTo(QPoint point)
    {
        // Turns window coordinates into screen ones: a window at (100,50) and a point (10,20) give
        // (110,70).
        const QPoint global = geometry().topLeft() + point;
        xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
        // Until the server has the pointer there (mousemove --sync would wait for ever when the
        // pointer is there already).
        waitUntil([&] {
            const QMap<QString, int> values = shellValues({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
            // The -1 defaults keep a failed query from matching a target inside the screen.
            return QPoint(values.value(QStringLiteral("X"), -1), values.value(QStringLiteral("Y"), -1)) == global;
        });
    }

    void PlayerSession::click(QPoint point, int button)
    {
        moveTo(point);
        xdotool({QStringLiteral("click"), QString::number(button)});
    }

    void PlayerSession::wheel(QPoint point, bool awayFromUser)
    {
        moveTo(point);
        // X buttons 4 and 5 are the wheel's up and down steps.
        xdotool({QStringLiteral("click"), awayFromUser ? QStringLiteral("4") : QStringLiteral("5")});
    }

    void PlayerSession::key(const QString& name)
    {
        xdotool({QStringLiteral("key"), name});
    }

    void PlayerSession::type(const QString& text)
    {
        // 20 ms between characters.
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

    QImage PlayerSession::grab() const
    {
        const QRect rect = geometry();
        // Window id 0 grabs the whole screen, and the window's rectangle is cut out of it, so
        // anything lying over the window shows in the image.
        return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
    }

    bool PlayerSession::stop()
    {
        // SIGSTOP freezes the process, and input sent to it meanwhile waits until resume sends
        // SIGCONT.
        return ::kill(pid_t(m_process.processId()), SIGSTOP) == 0;
    }

    bool PlayerSession::resume()
    {
        return ::kill(pid_t(m_process.processId()), SIGCONT) == 0;
    }

    bool PlayerSession::waitForExit(std::chrono::milliseconds timeout)
    {
        return m_process.waitForFinished(int(timeout.count()));
    }

    QString PlayerSession::log() const
    {
        // The test runs no event loop that would read the program's output as it comes: what it
        // has written so far is read here.
        auto& process = const_cast<QProcess&>(m_process);
        // Waits zero time on each call, pulling in whatever output is already pending without
        // blocking.
        while (process.waitForReadyRead(0))
            ;
        // readAll consumes the data, so m_log accumulates it and each call returns everything
        // since the start.
        m_log += QString::fromUtf8(process.readAll());
        return m_log;
    }

    int countColour(const QImage& image, QRect region, QColor colour, int tolerance)
    {
        int        count = 0;
        // The region is clipped to the image, and its right and bottom edges are inclusive. With
        // tolerance 12 and colour (200,0,0), the pixel (210,5,0) counts but (213,0,0) does not.
        const QRect area = region.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance
                    && std::abs(pixel.blue() - colour.blue()) <= tolerance)
                    ++count;
            }
        return count;
    }

    double changedShare(const QImage& a, const QImage& b, QRect region)
    {
        // Clipped to both images. An empty area returns 0 and avoids dividing by zero.
        const QRect area = region.intersected(a.rect()).intersected(b.rect());
        if (area.isEmpty())
            return 0;
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                // A pixel counts as changed when its largest channel difference is over 24.
                if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) > 24)
                    ++changed;
            }
        // For example, 250 changed pixels in a 100×100 area give 0.025.
        return static_cast<double>(changed) / (area.width() * area.height());
    }

    void keep(const QImage& image, const QString& name)
    {
        // The folder is fixed at build time, and a repeated name overwrites the earlier picture.
        image.save(QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }
}
