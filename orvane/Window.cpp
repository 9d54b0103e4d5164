#include "Window.hpp"

#include <QScreen>

namespace Orvane
{
    namespace
    {
        // Compares, stores and announces a change, as every property of the window does.
        template <typename T, typename Signal>
        void storeAndAnnounce(Window* window, T& member, T value, Signal changed)
        {
            if (member == value)
                return;
            member = value;
            emit(window->*changed)();
        }
    }

    Window::Window(QWindow* parent) : QQuickWindow(parent)
    {
        setFlags(flags() | Qt::FramelessWindowHint);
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

    qreal Window::titleBarHeight() const { return m_titleBarHeight; }
    void Window::setTitleBarHeight(qreal height)
    {
        storeAndAnnounce(this, m_titleBarHeight, height, &Window::titleBarHeightChanged);
    }

    QQuickItem* Window::titleButton(SystemButton button) const
    {
        const auto slot = static_cast<std::size_t>(button);
        return slot < m_titleButtons.size() ? m_titleButtons[slot].data() : nullptr;
    }

    void Window::setTitleButton(QQuickItem* item, SystemButton button)
    {
        const auto slot = static_cast<std::size_t>(button);
        if (slot < m_titleButtons.size())
            m_titleButtons[slot] = item;
    }

    void Window::showMinimizedWindow()
    {
        // Keeping the maximised state beside the minimised one makes the platform restore the
        // window maximised.
        const Qt::WindowStates kept = windowStates() & Qt::WindowMaximized;
        setWindowStates(kept | Qt::WindowMinimized);
        setVisible(true);
    }

    void Window::showMaximizedWindow()
    {
        if (const QScreen* current = screen())
        {
            const QPoint centre = current->availableGeometry().center();
            setFramePosition(QPoint(centre.x() - width() / 2, centre.y() - height() / 2));
        }
        showMaximized();
    }

    bool Window::shouldMinimizeOnDoubleClick() const { return false; }
    bool Window::shouldMaximizeOnDoubleClick() const { return true; }
}
