// The library's frameless top-level window (QML: `Window` of module Orvane.Windows). It draws no
// system frame, so its title bar (the root module's StatusBar) brings its own caption buttons and
// registers them here, one slot per button.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace Orvane
{
    class Window : public QQuickWindow
    {
        Q_OBJECT
        QML_ELEMENT

        Q_PROPERTY(bool isMinimizeButtonHidden READ isMinimizeButtonHidden WRITE setMinimizeButtonHidden
                       NOTIFY isMinimizeButtonHiddenChanged)
        Q_PROPERTY(bool isMaximizeButtonHidden READ isMaximizeButtonHidden WRITE setMaximizeButtonHidden
                       NOTIFY isMaximizeButtonHiddenChanged)
        Q_PROPERTY(bool isCloseButtonHidden READ isCloseButtonHidden WRITE setCloseButtonHidden
                       NOTIFY isCloseButtonHiddenChanged)
        Q_PROPERTY(bool isEnteringFullScreen READ isEnteringFullScreen WRITE setEnteringFullScreen
                       NOTIFY enteringFullScreenChanged)
        Q_PROPERTY(bool isExitingFullScreen READ isExitingFullScreen WRITE setExitingFullScreen
                       NOTIFY exitingFullScreenChanged)
        Q_PROPERTY(qreal titleBarHeight READ titleBarHeight WRITE setTitleBarHeight NOTIFY titleBarHeightChanged)

    public:
        enum SystemButton
        {
            MinimizeButton = 0,
            MaximizeButton = 1,
            CloseButton = 2,
            UnknownButton = 3
        };
        Q_ENUM(SystemButton)

        explicit Window(QWindow* parent = nullptr);

        bool isMinimizeButtonHidden() const;
        void setMinimizeButtonHidden(bool hidden);
        bool isMaximizeButtonHidden() const;
        void setMaximizeButtonHidden(bool hidden);
        bool isCloseButtonHidden() const;
        void setCloseButtonHidden(bool hidden);
        bool isEnteringFullScreen() const;
        void setEnteringFullScreen(bool entering);
        bool isExitingFullScreen() const;
        void setExitingFullScreen(bool exiting);
        qreal titleBarHeight() const;
        void setTitleBarHeight(qreal height);

        // The item registered for a caption button; null for an empty slot and for UnknownButton.
        QQuickItem* titleButton(SystemButton button) const;

        // Fills the slot of `button` with `item`; a null item empties it. UnknownButton has no slot.
        Q_INVOKABLE void setTitleButton(QQuickItem* item, Orvane::Window::SystemButton button);
        // Minimises; a window minimised from the maximised state comes back maximised.
        Q_INVOKABLE void showMinimizedWindow();
        // Centres the window on the available area of its screen, then maximises it.
        Q_INVOKABLE void showMaximizedWindow();
        Q_INVOKABLE bool shouldMinimizeOnDoubleClick() const;
        Q_INVOKABLE bool shouldMaximizeOnDoubleClick() const;

    signals:
        void isMinimizeButtonHiddenChanged();
        void isMaximizeButtonHiddenChanged();
        void isCloseButtonHiddenChanged();
        void enteringFullScreenChanged();
        void exitingFullScreenChanged();
        void titleBarHeightChanged();

    private:
        static constexpr qreal kDefaultTitleBarHeight = 32;
        static constexpr std::size_t kTitleButtonSlots = 3;

        bool m_isMinimizeButtonHidden = false;
        bool m_isMaximizeButtonHidden = false;
        bool m_isCloseButtonHidden = false;
        bool m_isEnteringFullScreen = false;
        bool m_isExitingFullScreen = false;
        qreal m_titleBarHeight = kDefaultTitleBarHeight;
        std::array<QPointer<QQuickItem>, kTitleButtonSlots> m_titleButtons;
    };
}
