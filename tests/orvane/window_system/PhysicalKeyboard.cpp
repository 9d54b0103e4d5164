/*
 * Opens the X display named by $DISPLAY and keeps it only when the server offers XTest, so
 * `isOpen()` is false without either. `setLayouts()` runs setxkbmap and then locks the core
 * keyboard to one group; `press()` fakes a key's press and release. Both end with `XSync`, so the
 * server has handled the requests before they return. Both use the display without checking it, so
 * callers check `isOpen()` first.
 */
#include "PhysicalKeyboard.hpp"

#include <QProcess>
#include <QtDebug>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
    // Limit for setxkbmap to finish; past it the call counts as failed.
    constexpr int kSetLayoutsTimeoutMs = 30000;
}

PhysicalKeyboard::PhysicalKeyboard()
{
    m_display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Without XTest the faked key events of `press()` cannot work, so the display is closed and
    // left null.
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor))
    {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

PhysicalKeyboard::~PhysicalKeyboard()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool PhysicalKeyboard::isOpen() const { return m_display != nullptr; }

bool PhysicalKeyboard::setLayouts(const QString& layouts, int group)
{
    QProcess setxkbmap;
    setxkbmap.start(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts});
    if (!setxkbmap.waitForFinished(kSetLayoutsTimeoutMs) || setxkbmap.exitStatus() != QProcess::NormalExit ||
        setxkbmap.exitCode() != 0)
    {
        qWarning().noquote() << "setxkbmap -layout" << layouts << "failed:" << setxkbmap.readAllStandardError();
        return false;
    }
    // `group` indexes the comma-separated list from zero: "us,ru" with group 1 makes the second
    // entry, ru, active.
    return XkbLockGroup(m_display, XkbUseCoreKbd, static_cast<unsigned>(group)) && XSync(m_display, False) != 0;
}

bool PhysicalKeyboard::press(unsigned keycode)
{
    return XTestFakeKeyEvent(m_display, keycode, True, CurrentTime) &&
           XTestFakeKeyEvent(m_display, keycode, False, CurrentTime) && XSync(m_display, False) != 0;
}
