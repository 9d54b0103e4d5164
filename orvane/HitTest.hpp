// The frameless window's hit test: which part of the window's frame lies under a point, in the
// codes of the Windows non-client hit test (HTCLIENT, HTCAPTION, HTLEFT, ...). Pure functions
// over a snapshot of the window, so the same answers drive the frame on every platform: on
// Windows they answer the system's hit test, on X11 they decide whether a press moves the window,
// resizes it or reaches the scene.
#pragma once

#include "Window.hpp"

#include <QPoint>
#include <QRect>
#include <Qt>

#include <array>
#include <cstdint>
#include <optional>

namespace Orvane::HitTest
{
    // Hit-test codes, with the values of the Windows non-client hit test.
    enum Code : int
    {
        Client = 1,
        Caption = 2,
        MinButton = 8,
        MaxButton = 9,
        Left = 10,
        Right = 11,
        Top = 12,
        TopLeft = 13,
        TopRight = 14,
        Bottom = 15,
        BottomLeft = 16,
        BottomRight = 17,
        Close = 20
    };

    // The width of the resizing frame in physical pixels, horizontal and vertical.
    struct FrameThickness
    {
        std::uint32_t horizontal = 0;
        std::uint32_t vertical = 0;
    };

    // A registered title button as the hit test sees it: the x of its origin in the scene and
    // its size, in device-independent pixels, and whether it is shown.
    struct TitleButtonArea
    {
        Window::SystemButton button = Window::UnknownButton;
        qreal sceneX = 0;
        qreal width = 0;
        qreal height = 0;
        bool visible = true;
    };

    // Everything the hit test reads of a window.
    struct WindowFrame
    {
        QRect clientRect;            // physical pixels; right and bottom are exclusive (x + width)
        qreal devicePixelRatio = 1;  // physical pixels per device-independent pixel
        qreal width = 0;             // the window's width in device-independent pixels
        qreal titleBarHeight = 32;   // device-independent pixels
        bool fullScreen = false;
        FrameThickness thickness;
        std::array<std::optional<TitleButtonArea>, 3> titleButtons;  // by SystemButton, empty when unregistered
    };

    // The shown title button under `physicalPoint` (client coordinates, physical pixels), or
    // UnknownButton. A button's band starts below the top frame and ends before the right one,
    // so those strips keep resizing the window.
    Window::SystemButton titleButtonAt(QPoint physicalPoint, const WindowFrame& frame);

    // The code for `physicalPoint`: title buttons win over the edges, the edges over caption and
    // client. In full screen there are no edges and no caption.
    Code hitTest(QPoint physicalPoint, const WindowFrame& frame);

    bool isTitleButtonHitTest(int code);

    // The window edges that a resize from `code` moves; none for codes that are not edges.
    Qt::Edges edgesOf(Code code);

    // The resize cursor of an edge code; ArrowCursor for codes that are not edges.
    Qt::CursorShape cursorShapeOf(Code code);
}
