// The built player driven as a user drives it, on this test's X server: started with a file,
// its window found by its title, the pointer and keys moved by xdotool, the screen grabbed.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>

namespace ScreensE2E
{
    inline constexpr char kWindowTitle[] = "Vemo Media Player \u2014 1.0";
    // How long a wait may take before it counts as a hang, on a machine under load.
    inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

    // Runs xdotool with the arguments; true when it succeeded.
    bool xdotool(const QStringList& arguments);

    // Checks `condition` again and again until it holds; false when it still does not after
    // `timeout`.
    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds timeout = kPatience);

    // Starts the window manager on this test's X server and waits until it manages the screen
    // (it has published its desktops); a start that fails is tried again a few times.
    bool startWindowManager(QProcess& windowManager);

    class PlayerSession
    {
    public:
        // Starts the program with `arguments` in the home folder `home`, with `environment` added
        // to its own; the links it opens are written, one a line, to `<home>/opened-links.txt` by
        // a stand-in for the browser.
        PlayerSession(const QString& home, const QStringList& arguments, const QProcessEnvironment& environment = {});
        // Another program in the same setting (a player to compare with), its window found by
        // `windowName`, a regular expression for xdotool's search.
        PlayerSession(const QString& home, const QString& program, const QStringList& arguments, const QString& windowName,
                      const QProcessEnvironment& environment = {});
        ~PlayerSession();
        PlayerSession(const PlayerSession&)            = delete;
        PlayerSession& operator=(const PlayerSession&) = delete;

        // Waits for the window (found by the start of its title, as xdotool's search does not
        // match the dash); false when it did not show within the time-out.
        bool waitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(120));
        QString title() const;
        QRect   geometry() const;
        // Makes the window the active one, which the keys go to; a minimised window, or one on a
        // desktop not shown, comes back.
        bool activate();
        // Minimises the window: it is no longer on screen, and draws nothing.
        bool minimise();
        // Shows the window manager's second desktop, the window left on the first: it is no
        // longer on screen, and draws nothing, until it is activated again.
        bool showOtherDesktop();

        // In window coordinates. Each returns once the input is sent, not once the program has
        // acted on it: a test waits for what the input shows.
        void click(QPoint point, int button = 1);
        void moveTo(QPoint point);
        void wheel(QPoint point, bool awayFromUser);
        void key(const QString& name);
        // Types the text with the keyboard, character by character.
        void type(const QString& text);

        // The window's pixels now.
        QImage grab() const;
        // Waits until `condition` holds for a fresh grab.
        template <typename Condition>
        bool waitForImage(Condition condition, std::chrono::milliseconds timeout = kPatience) const;

        // Stops the program and lets it go on: what reaches it meanwhile waits, in order, until it
        // goes on.
        bool stop();
        bool resume();
        // Waits until the program has ended by itself; false when it still runs after the time-out.
        bool waitForExit(std::chrono::milliseconds timeout = kPatience);

        // Everything the program has written so far.
        QString log() const;
        qint64  processId() const { return m_process.processId(); }

    private:
        bool isOnScreen() const;

        QString  m_home;
        QString  m_windowName;
        QProcess        m_process;
        QString         m_windowId;
        mutable QString m_log;
    };

    // How many pixels of `region` lie within `tolerance` of `colour` in each channel.
    int countColour(const QImage& image, QRect region, QColor colour, int tolerance = 12);
    // The share of pixels of `region` that differ between two images by more than 24 in a channel.
    double changedShare(const QImage& a, const QImage& b, QRect region);
    // Saves a picture for a look by eye, in the test's build folder.
    void keep(const QImage& image, const QString& name);
}

#include "PlayerSession.ipp"
