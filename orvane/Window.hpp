// The library's frameless top-level window (QML: `Window` of module Orvane.Windows). It draws no
// system frame: its title bar (the root module's StatusBar) brings its own caption buttons and
// registers them here, and the window itself keeps the frame's behaviours: its caption band
// drags it and maximises or restores it on a double-click, its edges resize it (NativeFrame).
// It announces the player's shortcut keys through `keyEvents`.
#pragma once

#include "NativeFrame.hpp"
#include "WindowKeyEvents.hpp"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace Orvane
{
    class Window : public QQuickWindow
    {
        Q_OBJECT
        QML_ELEMENT

        Q_PROPERTY(double titleBarHeight READ titleBarHeight WRITE setTitleBarHeight NOTIFY titleBarHeightChanged)
        // The screen on whose available area the window was last centred; not the framework's
        // current screen, which `QWindow::screen()` gives.
        Q_PROPERTY(QScreen* screen READ placedScreen WRITE setScreen NOTIFY screenChanged)
        Q_PROPERTY(QWindow::Visibility previousVisibility READ previousVisibility WRITE setPreviousVisibility
                       NOTIFY previousVisibilityChanged)
        Q_PROPERTY(bool isMinimizeButtonHidden READ isMinimizeButtonHidden WRITE setMinimizeButtonHidden
                       NOTIFY isMinimizeButtonHiddenChanged)
        Q_PROPERTY(bool isMaximizeButtonHidden READ isMaximizeButtonHidden WRITE setMaximizeButtonHidden
                       NOTIFY isMaximizeButtonHiddenChanged)
        Q_PROPERTY(bool isCloseButtonHidden READ isCloseButtonHidden WRITE setCloseButtonHidden
                       NOTIFY isCloseButtonHiddenChanged)
        Q_PROPERTY(Orvane::WindowKeyEvents* keyEvents READ keyEvents CONSTANT)
        Q_PROPERTY(bool isEnteringFullScreen READ isEnteringFullScreen WRITE setEnteringFullScreen
                       NOTIFY enteringFullScreenChanged)
        Q_PROPERTY(bool isExitingFullScreen READ isExitingFullScreen WRITE setExitingFullScreen
                       NOTIFY exitingFullScreenChanged)
        Q_PROPERTY(QSizeF trafficLightsMargin READ trafficLightsMargin WRITE setTrafficLightsMargin
                       NOTIFY trafficLightsMarginChanged)
        Q_PROPERTY(bool isResizing READ isResizing WRITE setResizing NOTIFY resizingChanged)
        Q_PROPERTY(bool isDialogOpened READ isDialogOpened WRITE setDialogOpened NOTIFY isDialogOpenedChanged)
        Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged)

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
        ~Window() override;

        double titleBarHeight() const;
        void setTitleBarHeight(double height);
        QScreen* placedScreen() const;
        // Centres the window on the available area of `screen` (when not null) and remembers the
        // screen. Unlike `QWindow::setScreen`, which it hides, it does not move the window to
        // another screen.
        void setScreen(QScreen* screen);
        QWindow::Visibility previousVisibility() const;
        void setPreviousVisibility(QWindow::Visibility visibility);
        bool isMinimizeButtonHidden() const;
        void setMinimizeButtonHidden(bool hidden);
        bool isMaximizeButtonHidden() const;
        void setMaximizeButtonHidden(bool hidden);
        bool isCloseButtonHidden() const;
        void setCloseButtonHidden(bool hidden);
        WindowKeyEvents* keyEvents() const;
        bool isEnteringFullScreen() const;
        void setEnteringFullScreen(bool entering);
        bool isExitingFullScreen() const;
        void setExitingFullScreen(bool exiting);
        QSizeF trafficLightsMargin() const;
        void setTrafficLightsMargin(QSizeF margin);
        bool isResizing() const;
        void setResizing(bool resizing);
        bool isDialogOpened() const;
        void setDialogOpened(bool opened);
        bool hasFocus() const;
        void setHasFocus(bool hasFocus);

        // The item registered for a caption button; null for an empty slot and for UnknownButton.
        QQuickItem* titleButton(SystemButton button) const;

        // Fills the slot of `button` with `item`; a null item empties it. UnknownButton has no slot.
        Q_INVOKABLE void setTitleButton(QQuickItem* item, Orvane::Window::SystemButton button);
        // Centres the window on its screen's available area, then maximises it.
        Q_INVOKABLE void showMaximizedWindow();
        // Minimises; a window minimised from the maximised state comes back maximised.
        Q_INVOKABLE void showMinimizedWindow();
        // Centres the window on its screen's available area, then shows it in the normal state.
        Q_INVOKABLE void showNormalWindow();
        // Brings a minimised window back to the state it was minimised from.
        Q_INVOKABLE void showRestoredWindow();
        // Makes the scene evaluate hover and the cursor shape again, 200 ms from now.
        Q_INVOKABLE void updateCursor();
        Q_INVOKABLE bool shouldMaximizeOnDoubleClick() const;
        Q_INVOKABLE bool shouldMinimizeOnDoubleClick() const;

    public slots:
        // Forgets a remembered screen that is gone; otherwise applies the current position again.
        void onUpdateScreens(QList<QScreen*> availableScreens);

    signals:
        void enteringFullScreenChanged();
        void exitingFullScreenChanged();
        void trafficLightsMarginChanged();
        void titleBarHeightChanged();
        void resizingChanged();
        // Beside the framework's `QWindow::screenChanged(QScreen*)`: announces `placedScreen()`.
        void screenChanged();
        void isDialogOpenedChanged();
        void hasFocusChanged();
        // One press on this window while `hasFocus` is true.
        void mousePressed();
        void isMaximizeButtonHiddenChanged();
        void isMinimizeButtonHiddenChanged();
        void isCloseButtonHiddenChanged();
        void previousVisibilityChanged();

    protected:
        bool event(QEvent* event) override;
        bool eventFilter(QObject* watched, QEvent* event) override;
        void keyPressEvent(QKeyEvent* event) override;
        void keyReleaseEvent(QKeyEvent* event) override;

    private:
        friend class NativeFrame;

        static constexpr std::size_t kTitleButtonSlots = 3;

        // A move or resize by the window system started or ended: announced every time.
        void announceResizing(bool resizing);
        // False while a dialog of the window is open or the focused item takes typed text: the
        // keys then belong to that dialog or that text.
        bool shortcutKeysApply() const;

        WindowKeyEvents* m_keyEvents = nullptr;
        bool m_isMaximizeButtonHidden = false;
        bool m_isMinimizeButtonHidden = false;
        bool m_isCloseButtonHidden = false;
        bool m_isEnteringFullScreen = false;
        bool m_isExitingFullScreen = false;
        bool m_isResizing = false;
        bool m_isDialogOpened = false;
        bool m_hasFocus = false;
        QSizeF m_trafficLightsMargin;
        float m_titleBarHeight = 32.0F;
        QPointer<QScreen> m_screen;
        QWindow::Visibility m_previousVisibility = QWindow::Hidden;
        std::array<QPointer<QQuickItem>, kTitleButtonSlots> m_titleButtons;
        NativeFrame m_frame;
    };
}
