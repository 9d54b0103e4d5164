/*
 * Computes a hit-test code for a point from a WindowFrame snapshot, keeping no state between
 * calls. hitTest first asks titleButtonAt for a shown title button under the point. Failing that,
 * it sets one bit for each client-rect side the point is near, and codeOfEdges maps those bits to
 * a resize code. Otherwise it falls back to Caption or Client. edgesOf and cursorShapeOf turn an
 * edge code into the Qt edges to resize and the cursor to show.
 */
#include "HitTest.hpp"

#include <cmath>

namespace Orvane::HitTest
{
    namespace
    {
        // One bit per side, so a corner is the OR of two bits: TopBit | LeftBit is 5, which
        // codeOfEdges maps to TopLeft.
        enum EdgeBit : int
        {
            LeftBit = 1,
            RightBit = 2,
            TopBit = 4,
            BottomBit = 8
        };

        // UnknownButton, and any button without a case, maps to Client.
        Code codeOfButton(Window::SystemButton button)
        {
            switch (button)
            {
            case Window::MinimizeButton:
                return MinButton;
            case Window::MaximizeButton:
                return MaxButton;
            case Window::CloseButton:
                return Close;
            case Window::UnknownButton:
                break;
            }
            return Client;
        }

        // Opposite edges together (a window narrower than two frames) count as no edge.
        std::optional<Code> codeOfEdges(int bits)
        {
            // Example: bits 3 (Left and Right) or 15 (all four) reach the default and give no
            // edge, so hitTest uses its Caption-or-Client fallback.
            switch (bits)
            {
            case LeftBit:
                return Left;
            case RightBit:
                return Right;
            case TopBit:
                return Top;
            case TopBit | LeftBit:
                return TopLeft;
            case TopBit | RightBit:
                return TopRight;
            case BottomBit:
                return Bottom;
            case BottomBit | LeftBit:
                return BottomLeft;
            case BottomBit | RightBit:
                return BottomRight;
            default:
                return std::nullopt;
            }
        }
    }

    Window::SystemButton titleButtonAt(QPoint physicalPoint, const WindowFrame& frame)
    {
        const qreal ratio = frame.devicePixelRatio;
        // The point is scaled to device-independent pixels and rounded, the units of the button
        // areas: x 301 at ratio 1.5 is 200.67, which rounds to 201.
        const auto x = static_cast<qreal>(std::lround(physicalPoint.x() / ratio));
        const auto y = static_cast<qreal>(std::lround(physicalPoint.y() / ratio));
        // The frame strips are converted to device-independent pixels too: a vertical thickness of
        // 12 at ratio 1.5 puts the top of the buttons' band at 8.
        const qreal top = frame.thickness.vertical / ratio;
        const qreal rightLimit = frame.width - frame.thickness.horizontal / ratio;

        // Buttons are tried in array order, and the first one that contains the point wins.
        for (const std::optional<TitleButtonArea>& area : frame.titleButtons)
        {
            // A hidden button (the whole title bar in full screen) is not there to be hit.
            if (!area || !area->visible)
                continue;
            // Each range includes its start and excludes its end, so two buttons that touch share
            // no point.
            const bool inColumn = area->sceneX <= x && x < area->sceneX + area->width;
            const bool inBand = top <= y && y < top + area->height;
            if (inColumn && inBand && x < rightLimit)
                return area->button;
        }
        return Window::UnknownButton;
    }

    Code hitTest(QPoint physicalPoint, const WindowFrame& frame)
    {
        const QRect& rc = frame.clientRect;
        const int right = rc.x() + rc.width();
        const int bottom = rc.y() + rc.height();
        // In full screen the edge width is zero, so no point inside the client rect can set a bit.
        // Otherwise all four sides use the horizontal thickness.
        const int edge = frame.fullScreen ? 0 : static_cast<int>(frame.thickness.horizontal);

        int bits = 0;
        // Example: with a client rect at 0,0 of 800 by 600 and thickness 8, (3, 300) sets only
        // LeftBit and gives Left. (3, 3) also sets TopBit and gives TopLeft, and (797, 595) gives
        // BottomRight.
        if (physicalPoint.x() < rc.x() + edge)
            bits |= LeftBit;
        if (physicalPoint.x() >= right - edge)
            bits |= RightBit;
        if (physicalPoint.y() < rc.y() + edge)
            bits |= TopBit;
        if (physicalPoint.y() >= bottom - edge)
            bits |= BottomBit;

        // Only y is scaled here, to compare it with titleBarHeight. At ratio 2 a physical y of 50
        // becomes 25, which is inside a 32-pixel title bar, so the fallback is Caption.
        const qreal y = physicalPoint.y() / frame.devicePixelRatio;
        const bool inCaption = !frame.fullScreen && rc.y() <= y && y <= frame.titleBarHeight;
        const Code fallback = inCaption ? Caption : Client;

        // Buttons are checked before the edge bits are used, so a press on a shown button is never
        // turned into a resize.
        const Window::SystemButton button = titleButtonAt(physicalPoint, frame);
        if (button != Window::UnknownButton)
            return codeOfButton(button);
        return codeOfEdges(bits).value_or(fallback);
    }

    // Takes a plain int so a raw hit-test value can be checked without a cast to Code.
    bool isTitleButtonHitTest(int code) { return code == MinButton || code == MaxButton || code == Close; }

    // Corner codes give two edges ORed together, the same pairs codeOfEdges builds from its bits.
    Qt::Edges edgesOf(Code code)
    {
        switch (code)
        {
        case Left:
            return Qt::LeftEdge;
        case Right:
            return Qt::RightEdge;
        case Top:
            return Qt::TopEdge;
        case Bottom:
            return Qt::BottomEdge;
        case TopLeft:
            return Qt::TopEdge | Qt::LeftEdge;
        case TopRight:
            return Qt::TopEdge | Qt::RightEdge;
        case BottomLeft:
            return Qt::BottomEdge | Qt::LeftEdge;
        case BottomRight:
            return Qt::BottomEdge | Qt::RightEdge;
        default:
            return {};
        }
    }

    // Top-left and bottom-right lie on one diagonal, so they share SizeFDiagCursor. Top-right and
    // bottom-left share SizeBDiagCursor.
    Qt::CursorShape cursorShapeOf(Code code)
    {
        switch (code)
        {
        case Left:
        case Right:
            return Qt::SizeHorCursor;
        case Top:
        case Bottom:
            return Qt::SizeVerCursor;
        case TopLeft:
        case BottomRight:
            return Qt::SizeFDiagCursor;
        case TopRight:
        case BottomLeft:
            return Qt::SizeBDiagCursor;
        default:
            return Qt::ArrowCursor;
        }
    }
}
