/*
 * Routes the window's mouse events through a hit test of the frame before the scene sees them, and
 * puts up edge cursors after the scene has handled a move. A left press on an edge starts a resize
 * by the window system at once. A left press on the caption is only recorded in `m_captionPress`;
 * the move starts once the pointer has travelled the drag distance, so a double-click can still
 * arrive first. `m_ownsPress` keeps every later event of a taken press away from the scene until
 * all buttons are up. `codeAt` builds a fresh `snapshot` on each call, so size, scale and button
 * changes apply at once.
 */
#include "NativeFrame.hpp"

#include "HitTest.hpp"
#include "Window.hpp"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

namespace Orvane
{
    namespace
    {
        // The resizing frame's width in device-independent pixels, the width of the Windows frame
        // at 100 % scale (padded border and sizing frame, 4 pixels each).
        constexpr qreal kFrameThickness = 8;
    }

    NativeFrame::NativeFrame(Window& window) : m_window(window) {}

    // Only the four mouse event types can be taken; every other event goes on to the scene.
    bool NativeFrame::handleBeforeScene(QEvent* event)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
            return onPress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return onMove(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return onRelease(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            return onDoubleClick(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

    void NativeFrame::handleAfterScene(QEvent* event)
    {
        if (event->type() != QEvent::MouseMove)
            return;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::NoButton)
            return;
        // The cursor changes only while no button is held, so a resize in progress keeps its
        // cursor; with a native frame the arrow hands the cursor back to the scene.
        const Qt::CursorShape shape = isFrameless() ? HitTest::cursorShapeOf(codeAt(mouse->position()))
                                                    : Qt::ArrowCursor;
        showEdgeCursor(shape);
    }

    HitTest::WindowFrame NativeFrame::snapshot() const
    {
        HitTest::WindowFrame frame;
        const qreal ratio = m_window.devicePixelRatio();
        // The frame thickness is in physical pixels: at ratio 1.5 it is 12, and at 1.3125 it is
        // 10.5, which lround makes 11.
        const auto thickness = static_cast<std::uint32_t>(std::lround(kFrameThickness * ratio));
        // The client rectangle is physical while `width` stays device-independent: an 800×600
        // window at ratio 1.5 gives a 1200×900 rectangle and width 800.
        frame.clientRect = QRect(0, 0, qRound(m_window.width() * ratio), qRound(m_window.height() * ratio));
        frame.devicePixelRatio = ratio;
        frame.width = m_window.width();
        frame.titleBarHeight = m_window.titleBarHeight();
        frame.fullScreen = m_window.visibility() == QWindow::FullScreen;
        frame.thickness = {thickness, thickness};
        // A slot's index is its SystemButton value (0 minimise, 1 maximise, 2 close); a slot with
        // no registered item keeps its default area.
        for (std::size_t slot = 0; slot < frame.titleButtons.size(); ++slot)
        {
            const auto button = static_cast<Window::SystemButton>(slot);
            if (const QQuickItem* item = m_window.titleButton(button))
                frame.titleButtons[slot] = HitTest::TitleButtonArea{
                    button, item->mapToScene(QPointF(0, 0)).x(), item->width(), item->height(), item->isVisible()};
        }
        return frame;
    }

    bool NativeFrame::onPress(const QMouseEvent* event)
    {
        // Another button pressed during a taken press stays with the frame.
        if (m_ownsPress)
            return true;
        if (!isFrameless())
            return false;

        const HitTest::Code code = codeAt(event->position());
        const Qt::Edges edges = HitTest::edgesOf(code);
        // The client area and the title buttons go to the scene.
        if (code != HitTest::Caption && !edges)
            return false;

        // A right or middle press on the caption or an edge is taken too, so the scene sees none
        // of it, but only the left button acts.
        m_ownsPress = true;
        if (event->button() != Qt::LeftButton)
            return true;
        if (code == HitTest::Caption)
            m_captionPress = event->position();
        else if (m_window.startSystemResize(edges))
            m_window.announceResizing(true);
        return true;
    }

    bool NativeFrame::onMove(const QMouseEvent* event)
    {
        // The window system may end a move without a release reaching the window.
        if (m_window.isResizing() && event->buttons() == Qt::NoButton)
            m_window.announceResizing(false);

        if (m_captionPress && event->buttons().testFlag(Qt::LeftButton))
        {
            const QPointF travelled = event->position() - *m_captionPress;
            // The distance is the Manhattan length: with a drag distance of 10, a travel of (6, 5)
            // gives 11 and starts the move, while (4, 3) gives 7 and does not.
            if (travelled.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
            {
                // Cleared before the move starts, so one drag starts at most one move.
                m_captionPress.reset();
                if (m_window.startSystemMove())
                    m_window.announceResizing(true);
            }
        }
        // Moves during a taken press stay out of the scene; all other moves pass through.
        return m_ownsPress;
    }

    bool NativeFrame::onRelease(const QMouseEvent* event)
    {
        // After a move or resize the platform delivers the release of the press that began it.
        if (m_window.isResizing())
            m_window.announceResizing(false);
        // Read before it is cleared, so the release of the last button is still kept from the
        // scene; releasing one of two held buttons keeps the press owned.
        const bool owned = m_ownsPress;
        if (event->buttons() == Qt::NoButton)
        {
            m_ownsPress = false;
            m_captionPress.reset();
        }
        return owned;
    }

    bool NativeFrame::onDoubleClick(const QMouseEvent* event)
    {
        // The second press of a double-click on the caption was taken by onPress, so a
        // double-click the frame did not take belongs to the scene.
        if (!m_ownsPress)
            return false;
        if (event->button() == Qt::LeftButton && codeAt(event->position()) == HitTest::Caption)
        {
            // Cleared so that pointer movement after the double-click cannot start a move.
            m_captionPress.reset();
            toggleMaximized();
        }
        return true;
    }

    void NativeFrame::toggleMaximized()
    {
        // Minimising wins over maximising; with the window's answers (maximise true, minimise
        // false) a double-click switches between maximised and normal.
        if (m_window.shouldMinimizeOnDoubleClick())
            m_window.showMinimized();
        else if (!m_window.shouldMaximizeOnDoubleClick())
            return;
        else if (m_window.visibility() == QWindow::Maximized)
            m_window.showNormal();
        else
            m_window.showMaximized();
    }

    bool NativeFrame::isFrameless() const { return m_window.flags().testFlag(Qt::FramelessWindowHint); }

    HitTest::Code NativeFrame::codeAt(QPointF position) const
    {
        const HitTest::WindowFrame frame = snapshot();
        // Device-independent to physical: (100.4, 3) at ratio 1.5 becomes (150.6, 4.5), which
        // rounds to (151, 5).
        const QPoint physical = (position * frame.devicePixelRatio).toPoint();
        const HitTest::Code code = HitTest::hitTest(physical, frame);
        // Outside the Windowed state (maximised, full screen) there is no resizing frame: an edge
        // hit counts as caption when within the title bar height of the top, and as client
        // otherwise; full screen never has a caption.
        if (!HitTest::edgesOf(code) || m_window.visibility() == QWindow::Windowed)
            return code;
        const bool inCaption = !frame.fullScreen && position.y() <= frame.titleBarHeight;
        return inCaption ? HitTest::Caption : HitTest::Client;
    }

    void NativeFrame::showEdgeCursor(Qt::CursorShape shape)
    {
        // Off the edges: the cursor the scene had is put back once, then forgotten.
        if (shape == Qt::ArrowCursor)
        {
            if (m_sceneCursor)
                m_window.setCursor(*m_sceneCursor);
            m_sceneCursor.reset();
            return;
        }
        // The scene sets the window's cursor when the item under the pointer changes; what it set
        // since the edge cursor went up is what comes back when the pointer leaves the edge.
        if (!m_sceneCursor || m_window.cursor().shape() != m_edgeShape)
            m_sceneCursor = m_window.cursor();
        m_edgeShape = shape;
        m_window.setCursor(shape);
    }
}
