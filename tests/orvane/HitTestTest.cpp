// The frameless window's hit test over a player window of 875 by 680 with the status bar's three
// caption buttons at its right end, at 100 % and 150 % scale.
#include <HitTest.hpp>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::HitTest;

namespace
{
    // The window at `ratio`, with a frame of `thickness` physical pixels and the caption buttons
    // (46 by 32 each) flush with its right end.
    WindowFrame playerWindow(qreal ratio, std::uint32_t thickness, qreal width = 875, qreal height = 680)
    {
        WindowFrame frame;
        frame.clientRect = QRect(0, 0, qRound(width * ratio), qRound(height * ratio));
        frame.devicePixelRatio = ratio;
        frame.width = width;
        frame.thickness = {thickness, thickness};
        const Window::SystemButton buttons[] = {Window::MinimizeButton, Window::MaximizeButton, Window::CloseButton};
        for (int slot = 0; slot < 3; ++slot)
            frame.titleButtons[slot] = TitleButtonArea{buttons[slot], width - 46 * (3 - slot), 46, 32, true};
        return frame;
    }

    struct Case
    {
        int x;
        int y;
        Code expected;
    };

    void expectCodes(const WindowFrame& frame, std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(hitTest(QPoint(c.x, c.y), frame), c.expected) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST(HitTest, EdgesCaptionButtonsAndClientAtFullScale)
{
    const WindowFrame frame = playerWindow(1, 8);
    ASSERT_EQ(frame.titleButtons[0]->sceneX, 737);
    expectCodes(frame, {
                           {3, 300, Left},
                           {3, 3, TopLeft},
                           {400, 3, Top},
                           {871, 3, TopRight},
                           {871, 300, Right},
                           {3, 676, BottomLeft},
                           {400, 676, Bottom},
                           {871, 676, BottomRight},
                           {8, 300, Client},
                           {866, 300, Client},
                           {400, 20, Caption},
                           {400, 32, Caption},
                           {400, 33, Client},
                           {760, 20, MinButton},
                           {800, 20, MaxButton},
                           {850, 20, Close},
                           // The button band runs from the top frame (8) to 8 + 32.
                           {800, 39, MaxButton},
                           {800, 40, Client},
                           {800, 5, Top},
                           // The right frame stays an edge over the close button.
                           {870, 20, Right},
                       });
}

TEST(HitTest, EdgesInPhysicalPixelsCaptionAndButtonsInDeviceIndependentOnesAtOneAndAHalf)
{
    // 880 by 680 device-independent pixels, a frame of 12 physical pixels (8 at full scale).
    const WindowFrame frame = playerWindow(1.5, 12, 880);
    expectCodes(frame, {
                           {600, 45, Caption},  // y 30
                           {600, 50, Client},   // y 33.3
                           {11, 500, Left},
                           {12, 500, Client},
                           {1308, 500, Right},
                           {600, 11, Top},
                           {1200, 30, MaxButton},  // (800, 20): the maximise button starts at 788
                           {1200, 10, Top},        // y 6.7 rounds to 7, above the band that starts at 8
                           {1312, 30, Right},      // x 874.7 rounds to 875, past the limit 872
                       });
}

TEST(HitTest, FullScreenHasNoEdgesNoCaptionAndHiddenButtonsAreNotHit)
{
    WindowFrame frame = playerWindow(1, 8);
    frame.fullScreen = true;
    expectCodes(frame, {{3, 300, Client}, {400, 3, Client}, {400, 20, Client}, {871, 676, Client}});

    // A registered button that is shown still answers; in full screen the title bar is hidden,
    // and with it its buttons.
    expectCodes(frame, {{850, 20, Close}});
    for (auto& button : frame.titleButtons)
        button->visible = false;
    expectCodes(frame, {{760, 20, Client}, {800, 20, Client}, {850, 20, Client}});
}

TEST(HitTest, HiddenOrUnregisteredButtonLeavesTheCaption)
{
    WindowFrame frame = playerWindow(1, 8);
    frame.titleButtons[Window::CloseButton].reset();
    frame.titleButtons[Window::MinimizeButton]->visible = false;
    expectCodes(frame, {{850, 20, Caption}, {760, 20, Caption}, {800, 20, MaxButton}});
    EXPECT_EQ(titleButtonAt(QPoint(850, 20), frame), Window::UnknownButton);
}

TEST(HitTest, OppositeEdgesOfATinyWindowCountAsNone)
{
    // 12 wide: every column lies in both the left and the right frame.
    const WindowFrame frame = playerWindow(1, 8, 12, 300);
    expectCodes(frame, {{6, 150, Client}, {6, 3, Caption}, {6, 296, Client}});
}

TEST(HitTest, OnlyTheThreeButtonCodesAreTitleButtons)
{
    for (int code = 0; code <= 21; ++code)
        EXPECT_EQ(isTitleButtonHitTest(code), code == MinButton || code == MaxButton || code == Close) << code;
}
