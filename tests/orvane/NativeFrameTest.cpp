// The frameless window's frame as the scene sees it: presses on the caption band and the edges
// belong to the frame, presses on the title buttons and the body reach the scene, a double-click
// on the caption maximises and restores, and the edges show resize cursors without losing the
// scene's own cursor.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Orvane::Window;

namespace
{
    // A 600 by 400 window whose body, under the title bar, is one mouse area with the pointing
    // hand that counts its presses.
    class FramedBody : public testing::Test
    {
    protected:
        // The names go into the engine before the document is created. The StatusBar is declared
        // after the mouse area, so it is drawn above the body. The mouse area accepts all buttons,
        // so a press of any button counts.
        void SetUp() override
        {
            ASSERT_TRUE(OrvaneTests::provideRootWindowNames(m_engine));
            QQmlComponent component(&m_engine);
            component.setData("import QtQuick\n"
                              "import Orvane as Orvane\n"
                              "import Orvane.Windows as OrvaneWindows\n"
                              "OrvaneWindows.Window {\n"
                              "    id: host\n"
                              "    width: 600; height: 400\n"
                              "    property int presses: 0\n"
                              "    MouseArea {\n"
                              "        anchors.fill: parent\n"
                              "        cursorShape: Qt.PointingHandCursor\n"
                              "        acceptedButtons: Qt.AllButtons\n"
                              "        onPressed: ++host.presses\n"
                              "    }\n"
                              "    Orvane.StatusBar { width: parent.width; window: host }\n"
                              "}\n",
                              QUrl());
            // qobject_cast gives null when the root object is not a Window; the assertion then
            // prints the component's errors.
            window.reset(qobject_cast<Window*>(component.create()));
            ASSERT_NE(window, nullptr) << component.errorString().toStdString();
            window->show();
            // Every test starts only once the window is exposed.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }

        int presses() const { return window->property("presses").toInt(); }

        // Maps the button's centre from its own coordinates into scene coordinates, which are the
        // window coordinates the mouse helpers take. For example, a 40 by 30 button at (500, 0)
        // gives (520, 15).
        QPoint centreOf(Window::SystemButton button) const
        {
            const QQuickItem* item = window->titleButton(button);
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        }

        // The engine is declared before the window, so members are destroyed in reverse order: the
        // window goes first, then the engine it came from.
        QQmlEngine m_engine;
        std::unique_ptr<Window> window;
    };
}

TEST_F(FramedBody, PressesOnCaptionAndEdgesBelongToTheFrame)
{
    // y 20 lies in the caption band, while y 33 is already body. The edge points are 3 pixels
    // inside the 600 by 400 window. The right button on the caption is also kept from the scene.
    const struct
    {
        const char* name;
        QPoint point;
        Qt::MouseButton button;
        bool reachesScene;
    } cases[] = {
        {"caption", {300, 20}, Qt::LeftButton, false},
        {"caption, right button", {300, 20}, Qt::RightButton, false},
        {"left edge", {3, 200}, Qt::LeftButton, false},
        {"bottom-right corner", {597, 397}, Qt::LeftButton, false},
        {"body", {300, 200}, Qt::LeftButton, true},
        {"body just below the caption", {300, 33}, Qt::LeftButton, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Presses accumulate over the loop, so each case checks only its own difference.
        const int before = presses();
        QTest::mouseClick(window.get(), c.button, Qt::NoModifier, c.point);
        EXPECT_EQ(presses() - before, c.reachesScene ? 1 : 0);
    }
}

TEST_F(FramedBody, TitleButtonsReachTheScene)
{
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(Window::MaximizeButton));
    // Visibility changes arrive asynchronously, so the test polls with qWaitFor instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::Maximized; }));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(Window::CloseButton));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

TEST_F(FramedBody, DoubleClickOnTheCaptionMaximisesAndRestores)
{
    // The same caption point as the single-click cases: first it maximises, then it restores.
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::Maximized; }));
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::Windowed; }));

    // The double-click is delivered at once; a maximising would be asked for while it is handled.
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    // Both presses of the double-click reach the body's mouse area.
    EXPECT_EQ(presses(), 2) << "the body has the double-click";
    // The state is checked at once, without waiting, on the same window that was just restored.
    EXPECT_EQ(window->windowStates(), Qt::WindowStates(Qt::WindowNoState)) << "the body is no caption";
    EXPECT_EQ(window->visibility(), QWindow::Windowed);
}

TEST_F(FramedBody, EdgesShowResizeCursorsAndGiveTheScenesCursorBack)
{
    // The body's own pointing hand is the starting cursor.
    QTest::mouseMove(window.get(), QPoint(300, 200));
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);

    // Left and right edges get horizontal arrows, top and bottom get vertical ones. The top-left
    // and bottom-right corners get FDiag, and the other two corners get BDiag.
    const struct
    {
        QPoint point;
        Qt::CursorShape shape;
    } edges[] = {{{3, 200}, Qt::SizeHorCursor},  {{597, 200}, Qt::SizeHorCursor},  {{300, 3}, Qt::SizeVerCursor},
                 {{300, 397}, Qt::SizeVerCursor}, {{3, 3}, Qt::SizeFDiagCursor},    {{597, 397}, Qt::SizeFDiagCursor},
                 {{597, 3}, Qt::SizeBDiagCursor}, {{3, 397}, Qt::SizeBDiagCursor}};
    for (const auto& edge : edges)
    {
        QTest::mouseMove(window.get(), edge.point);
        EXPECT_EQ(window->cursor().shape(), edge.shape) << edge.point.x() << ", " << edge.point.y();
    }

    // Leaving the edges must bring back the scene's cursor, not leave a resize arrow.
    QTest::mouseMove(window.get(), QPoint(300, 200));
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);

    window->showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::FullScreen; }));
    // x 1 would be on the left edge in a normal window.
    QTest::mouseMove(window.get(), QPoint(1, 200));
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor) << "no edges in full screen";
}

TEST_F(FramedBody, AWindowWithASystemFrameLeavesPressesToTheScene)
{
    // Without the frameless flag, the edge point and the caption point both reach the body, so the
    // fresh fixture counts two presses.
    window->setFlags(Qt::Window);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 200));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    EXPECT_EQ(presses(), 2);
}
