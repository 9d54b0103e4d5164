/*
 * Implements the frameless window: properties that signal only real changes, show helpers that
 * centre or restore the window, and the routing of events. Each event first goes to `m_frame`,
 * which may take it; the scene handles the rest, and `m_frame` then corrects the edge cursor. An
 * event filter on the window itself emits `mousePressed` and records `previousVisibility` from
 * each window state change. Key events reach `m_keyEvents` before the scene unless a dialog is
 * open or the focused item takes text input.
 */
#include "Window.hpp"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <optional>

namespace Orvane
{
    namespace
    {
        // Compares, stores and announces a change, as every property write of the window does.
        template <typename T, typename Signal>
        void storeAndAnnounce(Window* window, T& member, T value, Signal changed)
        {
            // Writing the value already held emits nothing.
            if (member == value)
                return;
            member = value;
            // The signal is reached through a member pointer, so one helper serves every property.
            emit(window->*changed)();
        }

        // The visibility that a single window state stands for; none for combined states.
        std::optional<QWindow::Visibility> visibilityOfState(Qt::WindowStates states)
        {
            // Only exact single states match: Minimized together with Maximized gives none, and
            // `previousVisibility` then stays as it was.
            if (states == Qt::WindowNoState)
                return QWindow::Windowed;
            if (states == Qt::WindowMinimized)
                return QWindow::Minimized;
            if (states == Qt::WindowMaximized)
                return QWindow::Maximized;
            if (states == Qt::WindowFullScreen)
                return QWindow::FullScreen;
            return std::nullopt;
        }

        // The wait before updateCursor sends its synthetic moves.
        constexpr int kUpdateCursorDelayMs = 200;
        // The first of the two still moves that make the scene look at the pointer again lies
        // this far to the right of it.
        constexpr qreal kUpdateCursorNudge = 5;
    }

    Window::Window(QWindow* parent) : QQuickWindow(parent), m_frame(*this)
    {
        // Set once here, so NativeFrame treats the window as frameless unless the flags are
        // changed later.
        setFlags(flags() | Qt::FramelessWindowHint);
        // Only this window's own events: the presses delivered to its items are not presses of
        // the window.
        installEventFilter(this);
        // Parented to the window, so it is destroyed with it.
        m_keyEvents = new WindowKeyEvents(this);
        // The first visibility (as a rule the first show) becomes the previous one silently.
        connect(
            this, &QWindow::visibilityChanged, this, [this] { m_previousVisibility = visibility(); },
            Qt::SingleShotConnection);
    }

    Window::~Window() = default;

    double Window::titleBarHeight() const { return m_titleBarHeight; }
    void Window::setTitleBarHeight(double height)
    {
        // The height is kept as a float: 32.1 never equals what is stored, and a NaN is a change.
        if (static_cast<double>(m_titleBarHeight) == height)
            return;
        m_titleBarHeight = static_cast<float>(height);
        emit titleBarHeightChanged();
    }

    QScreen* Window::placedScreen() const { return m_screen; }
    void Window::setScreen(QScreen* screen)
    {
        if (screen)
        {
            // Centring uses the frame position: an 800×600 window on an area centred at (960, 540)
            // goes to (560, 240).
            const QPoint centre = screen->availableGeometry().center();
            setFramePosition(QPoint(centre.x() - width() / 2, centre.y() - height() / 2));
        }
        // Centring comes before this test, so setting the same screen again re-centres the window
        // but emits nothing.
        if (screen == m_screen)
            return;
        m_screen = screen;
        emit screenChanged();
    }

    QWindow::Visibility Window::previousVisibility() const { return m_previousVisibility; }
    void Window::setPreviousVisibility(QWindow::Visibility visibility)
    {
        storeAndAnnounce(this, m_previousVisibility, visibility, &Window::previousVisibilityChanged);
    }

    bool Window::isMinimizeButtonHidden() const { return m_isMinimizeButtonHidden; }
    void Window::setMinimizeButtonHidden(bool hidden)
    {
        storeAndAnnounce(this, m_isMinimizeButtonHidden, hidden, &Window::isMinimizeButtonHiddenChanged);
    }

    bool Window::isMaximizeButtonHidden() const { return m_isMaximizeButtonHidden; }
    void Window::setMaximizeButtonHidden(bool hidden)
    {
        storeAndAnnounce(this, m_isMaximizeButtonHidden, hidden, &Window::isMaximizeButtonHiddenChanged);
    }

    bool Window::isCloseButtonHidden() const { return m_isCloseButtonHidden; }
    void Window::setCloseButtonHidden(bool hidden)
    {
        storeAndAnnounce(this, m_isCloseButtonHidden, hidden, &Window::isCloseButtonHiddenChanged);
    }

    WindowKeyEvents* Window::keyEvents() const { return m_keyEvents; }

    bool Window::isEnteringFullScreen() const { return m_isEnteringFullScreen; }
    void Window::setEnteringFullScreen(bool entering)
    {
        storeAndAnnounce(this, m_isEnteringFullScreen, entering, &Window::enteringFullScreenChanged);
    }

    bool Window::isExitingFullScreen() const { return m_isExitingFullScreen; }
    void Window::setExitingFullScreen(bool exiting)
    {
        storeAndAnnounce(this, m_isExitingFullScreen, exiting, &Window::exitingFullScreenChanged);
    }

    QSizeF Window::trafficLightsMargin() const { return m_trafficLightsMargin; }
    void Window::setTrafficLightsMargin(QSizeF margin)
    {
        // QSizeF compares fuzzily.
        storeAndAnnounce(this, m_trafficLightsMargin, margin, &Window::trafficLightsMarginChanged);
    }

    bool Window::isResizing() const { return m_isResizing; }
    void Window::setResizing(bool resizing) { storeAndAnnounce(this, m_isResizing, resizing, &Window::resizingChanged); }

    bool Window::isDialogOpened() const { return m_isDialogOpened; }
    void Window::setDialogOpened(bool opened)
    {
        storeAndAnnounce(this, m_isDialogOpened, opened, &Window::isDialogOpenedChanged);
    }

    bool Window::hasFocus() const { return m_hasFocus; }
    void Window::setHasFocus(bool hasFocus) { storeAndAnnounce(this, m_hasFocus, hasFocus, &Window::hasFocusChanged); }

    QQuickItem* Window::titleButton(SystemButton button) const
    {
        // The SystemButton value is the slot index; UnknownButton (3) is out of range and reads as
        // null.
        const auto slot = static_cast<std::size_t>(button);
        // A QPointer reads as null once its item is destroyed.
        return slot < m_titleButtons.size() ? m_titleButtons[slot].data() : nullptr;
    }

    void Window::setTitleButton(QQuickItem* item, SystemButton button)
    {
        const auto slot = static_cast<std::size_t>(button);
        if (slot < m_titleButtons.size())
            m_titleButtons[slot] = item;
    }

    void Window::showMaximizedWindow()
    {
        // Passing the framework's current screen re-centres the window there before maximising.
        setScreen(QWindow::screen());
        showMaximized();
    }

    void Window::showMinimizedWindow()
    {
        // The maximised state kept beside the minimised one makes the window come back maximised
        // when the user restores it.
        const bool wasMaximized = visibility() == QWindow::Maximized;
        setWindowStates(wasMaximized ? (Qt::WindowMinimized | Qt::WindowMaximized) : Qt::WindowMinimized);
        setVisible(true);
    }

    void Window::showNormalWindow()
    {
        setScreen(QWindow::screen());
        showNormal();
    }

    void Window::showRestoredWindow()
    {
        // Only a minimised window changes; clearing just the minimised bit leaves a maximised
        // state kept by showMinimizedWindow, so such a window comes back maximised.
        if (visibility() != QWindow::Minimized)
            return;
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
        setVisible(true);
        requestActivate();
    }

    void Window::updateCursor()
    {
        // With the window as context, the callback is dropped if the window is destroyed before
        // the delay ends.
        QTimer::singleShot(kUpdateCursorDelayMs, this, [this] {
            const QPointF global = QCursor::pos(QWindow::screen());
            const QPointF local = mapFromGlobal(global.toPoint());
            const QPointF nudge(kUpdateCursorNudge, 0);
            // Two moves, first 5 pixels to the right and then onto the pointer, so the scene sees
            // a real change of position: a pointer at (100, 40) yields moves at (105, 40) and
            // (100, 40).
            for (const QPointF& offset : {nudge, QPointF()})
            {
                // With no buttons held, NativeFrame lets these moves through and sets the edge
                // cursor after the scene.
                QMouseEvent move(QEvent::MouseMove, local + offset, global + offset, Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier, QPointingDevice::primaryPointingDevice());
                // sendEvent delivers at once through `event`, so the frame sees the moves as well.
                QCoreApplication::sendEvent(this, &move);
            }
        });
    }

    // NativeFrame's double-click on the caption asks these two.
    bool Window::shouldMaximizeOnDoubleClick() const { return true; }
    bool Window::shouldMinimizeOnDoubleClick() const { return false; }

    void Window::onUpdateScreens(QList<QScreen*> availableScreens)
    {
        // A null remembered screen is never in the list and stays null.
        if (!availableScreens.contains(m_screen.data()))
            m_screen = nullptr;
        else
            setPosition(position());
    }

    bool Window::event(QEvent* event)
    {
        // A taken event never reaches QQuickWindow::event, so no item receives it.
        if (m_frame.handleBeforeScene(event))
            return true;
        const bool handled = QQuickWindow::event(event);
        // After the scene, so an edge cursor replaces whatever cursor the scene set during this
        // event.
        m_frame.handleAfterScene(event);
        return handled;
    }

    bool Window::eventFilter(QObject* watched, QEvent* event)
    {
        // Only the window's own events are looked at; the filter never stops an event.
        if (watched != this)
            return false;
        if (m_hasFocus && event->type() == QEvent::MouseButtonPress)
        {
            // The press still goes on to the frame and the scene.
            emit mousePressed();
        }
        else if (event->type() == QEvent::WindowStateChange)
        {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if (const std::optional<QWindow::Visibility> previous = visibilityOfState(change->oldState()))
            {
                // Written directly instead of through the setter, so the signal is emitted even
                // when the value is unchanged.
                m_previousVisibility = *previous;
                emit previousVisibilityChanged();
            }
        }
        return false;
    }

    void Window::keyPressEvent(QKeyEvent* event)
    {
        // Shortcut signals come before the scene handles the key and do not depend on whether the
        // scene accepts it.
        if (shortcutKeysApply())
            m_keyEvents->processKeyPress(event);
        QQuickWindow::keyPressEvent(event);
    }

    void Window::keyReleaseEvent(QKeyEvent* event)
    {
        if (shortcutKeysApply())
            m_keyEvents->processKeyRelease(event);
        QQuickWindow::keyReleaseEvent(event);
    }

    void Window::announceResizing(bool resizing)
    {
        // Unlike setResizing, this emits even when the value is unchanged.
        m_isResizing = resizing;
        emit resizingChanged();
    }

    bool Window::shortcutKeysApply() const
    {
        if (m_isDialogOpened)
            return false;
        const QQuickItem* focused = activeFocusItem();
        // With no focused item the shortcut keys apply.
        return !focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    }
}
