// The frame behaviours of the frameless window on window systems that leave them to the
// application (X11): a press on the caption band followed by a drag moves the window, a
// double-click there maximises or restores it, a press on an edge resizes it, and the edges show
// resize cursors. The window system carries out moves and resizes (`startSystemMove`,
// `startSystemResize`). Presses that the frame takes never reach the scene, as presses on the
// non-client area of a native frame do not; pointer moves always do, so hover stays right.
#pragma once

#include <QCursor>
#include <QPointF>

#include <optional>

class QEvent;
class QMouseEvent;

namespace Orvane
{
    class Window;

    namespace HitTest
    {
        enum Code : int;
        struct WindowFrame;
    }

    class NativeFrame
    {
    public:
        explicit NativeFrame(Window& window);

        // Called with every event of the window before the scene: true when the frame took it.
        bool handleBeforeScene(QEvent* event);
        // Called with every event of the window after the scene: the edge cursors.
        void handleAfterScene(QEvent* event);

        // The frame as the hit test sees it now.
        HitTest::WindowFrame snapshot() const;

    private:
        bool onPress(const QMouseEvent* event);
        bool onMove(const QMouseEvent* event);
        bool onRelease(const QMouseEvent* event);
        bool onDoubleClick(const QMouseEvent* event);
        void toggleMaximized();

        bool isFrameless() const;
        // The hit test at a window position; without a resizing frame (maximised) the edges
        // count as what lies beneath them.
        HitTest::Code codeAt(QPointF position) const;
        void showEdgeCursor(Qt::CursorShape shape);

        Window& m_window;
        // Where the left button went down on the caption, until a drag starts a move.
        std::optional<QPointF> m_captionPress;
        // The frame took the current press, so the scene sees nothing of it until all buttons are up.
        bool m_ownsPress = false;
        // The cursor that the scene had set when the pointer reached an edge.
        std::optional<QCursor> m_sceneCursor;
        Qt::CursorShape m_edgeShape = Qt::ArrowCursor;
    };
}
