// The frameless window's own state: its remembered screen and centring, the previous visibility,
// the press signal, the cursor refresh and the stored title-bar height and margin.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindowStateChangeEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using Orvane::Window;

namespace
{
    // Records the mouse moves that reach a window, with the time since `clock` started.
    class MoveRecorder : public QObject
    {
    public:
        // One recorded move: the position local to the window, the global position, and the
        // milliseconds since `clock` was started.
        struct Move
        {
            QPointF local;
            QPointF global;
            qint64 elapsedMs;
        };
        QList<Move> moves;
        QElapsedTimer clock;

    protected:
        // Returns false so that every move still reaches the window; the recorder only observes.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseMove)
            {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                moves.append({mouse->position(), mouse->globalPosition(), clock.elapsed()});
            }
            return false;
        }
    };
}

TEST(WindowState, NewWindowHasNoScreenAndAnInvalidMargin)
{
    Window window;
    // Both the accessor and the "screen" property read null until a screen is set.
    EXPECT_EQ(window.placedScreen(), nullptr);
    EXPECT_EQ(window.property("screen").value<QScreen*>(), nullptr);
    EXPECT_FALSE(window.trafficLightsMargin().isValid());
    EXPECT_FALSE(window.isResizing());
    EXPECT_FALSE(window.isDialogOpened());
    EXPECT_FALSE(window.hasFocus());
}

// 32.1 stored as a float reads back as 32.099998474121094, which never equals the incoming double,
// so each write emits. NaN never equals itself, so repeated NaN writes emit as well.
TEST(WindowState, TitleBarHeightIsKeptAsAFloat)
{
    Window window;
    QSignalSpy changed(&window, &Window::titleBarHeightChanged);
    window.setTitleBarHeight(32.1);
    window.setTitleBarHeight(32.1);
    EXPECT_EQ(changed.count(), 2) << "the stored float never equals 32.1";
    EXPECT_EQ(window.titleBarHeight(), 32.099998474121094);

    window.setTitleBarHeight(std::numeric_limits<double>::quiet_NaN());
    window.setTitleBarHeight(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(changed.count(), 4) << "a NaN is always a change";
    EXPECT_TRUE(std::isnan(window.titleBarHeight()));
}

TEST(WindowState, TrafficLightsMarginComparesFuzzily)
{
    Window window;
    QSignalSpy changed(&window, &Window::trafficLightsMarginChanged);
    window.setTrafficLightsMargin(QSizeF(16, 0));
    // The two values differ by about 1e-13, so this write changes nothing and emits nothing.
    window.setTrafficLightsMargin(QSizeF(16.0000000000001, 0));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.trafficLightsMargin(), QSizeF(16, 0));
}

// A 400 by 300 window is placed at the available area's centre minus (200, 150): with an available
// area of 1920 by 1040 the centre is (959, 519) and the window starts at (759, 369).
TEST(WindowState, SetScreenCentresEveryTimeAndAnnouncesOnlyANewScreen)
{
    Window window;
    window.resize(400, 300);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen->availableGeometry().center();
    const QPoint centred(centre.x() - 200, centre.y() - 150);
    QSignalSpy changed(&window, &Window::screenChanged);

    window.setScreen(screen);
    EXPECT_EQ(window.framePosition(), centred);
    window.setPosition(10, 10);
    // The same screen again re-centres the moved window but emits nothing.
    window.setScreen(screen);
    EXPECT_EQ(window.framePosition(), centred);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.placedScreen(), screen);

    // An empty screen list drops the placed screen without emitting.
    window.onUpdateScreens({});
    EXPECT_EQ(window.placedScreen(), nullptr) << "a screen that is gone is forgotten";
    EXPECT_EQ(changed.count(), 1) << "silently";

    // Setting the screen after it was dropped emits (count 2); setting null emits again (count 3)
    // and leaves the position alone.
    window.setScreen(screen);
    window.setPosition(10, 10);
    window.setScreen(nullptr);
    EXPECT_EQ(window.framePosition(), QPoint(10, 10)) << "no screen moves nothing";
    EXPECT_EQ(window.placedScreen(), nullptr);
    EXPECT_EQ(changed.count(), 3);
}

TEST(WindowState, PreviousVisibilityFollowsSingleOldStatesOfThisWindowOnly)
{
    const struct
    {
        const char* name;
        Qt::WindowStates oldState;
        std::optional<QWindow::Visibility> expected;
    } cases[] = {
        {"normal", Qt::WindowNoState, QWindow::Windowed},
        {"minimised", Qt::WindowMinimized, QWindow::Minimized},
        {"maximised", Qt::WindowMaximized, QWindow::Maximized},
        {"full screen", Qt::WindowFullScreen, QWindow::FullScreen},
        {"maximised and active", Qt::WindowMaximized | Qt::WindowActive, std::nullopt},
        {"maximised and minimised", Qt::WindowMaximized | Qt::WindowMinimized, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Window window;
        Window other;
        // The preset gives a known value for the cases that must change nothing, and happens
        // before the spy so it is not counted.
        window.setPreviousVisibility(QWindow::AutomaticVisibility);
        QSignalSpy changed(&window, &Window::previousVisibilityChanged);

        QWindowStateChangeEvent change(c.oldState);
        // The same event sent to a different window must leave this one untouched.
        QCoreApplication::sendEvent(&other, &change);
        EXPECT_EQ(changed.count(), 0) << "another window's change";

        QCoreApplication::sendEvent(&window, &change);
        // Only a single old state maps to a visibility; a combination of states emits nothing and
        // keeps the preset.
        EXPECT_EQ(changed.count(), c.expected ? 1 : 0);
        EXPECT_EQ(window.previousVisibility(), c.expected.value_or(QWindow::AutomaticVisibility));
    }
}

// The window's items receive the press too; it is still one press of the window.
TEST(WindowState, MousePressedOncePerPressWhileItHasFocus)
{
    // The QML `OrvaneWindows.Window` type needs the root window names provided to the engine
    // before the component is created.
    QQmlEngine engine;
    ASSERT_TRUE(OrvaneTests::provideRootWindowNames(engine));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Orvane.Windows as OrvaneWindows\n"
                      "OrvaneWindows.Window {\n"
                      "    width: 400; height: 300\n"
                      "    MouseArea { anchors.fill: parent; MouseArea { anchors.fill: parent } }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<Window> window(qobject_cast<Window*>(component.create()));
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy pressed(window.get(), &Window::mousePressed);

    // Without focus a press is not announced.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(pressed.count(), 0);

    window->setHasFocus(true);
    // A left and a right click each count once, although both nested MouseAreas receive them, so
    // the total is 2.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(210, 200));
    EXPECT_EQ(pressed.count(), 2);
}

TEST(WindowState, UpdateCursorReplaysThePointerWithItsRealGlobalPosition)
{
    Window window;
    window.setGeometry(100, 50, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The replayed positions are checked against this point, so the test stops if the cursor could
    // not be placed. With the window at (100, 50), (300, 200) global is (200, 150) local.
    QCursor::setPos(window.screen(), 300, 200);
    ASSERT_EQ(QCursor::pos(window.screen()), QPoint(300, 200));
    MoveRecorder recorder;
    window.installEventFilter(&recorder);
    // Delivers moves caused by showing the window and placing the cursor, which are then discarded
    // so that only `updateCursor()`'s moves are counted.
    QCoreApplication::processEvents();
    recorder.moves.clear();

    recorder.clock.start();
    window.updateCursor();
    EXPECT_TRUE(recorder.moves.isEmpty()) << "not at once";
    // The replay comes later as two moves: first 5 pixels to the right, (305, 200) global and
    // (205, 150) local, then back at the real position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.moves.size() == 2; }, 30000));
    // Measured from before the call, so a busy machine only makes it later. A timer may fire a
    // little early (coarse timers by up to 5 %).
    EXPECT_GE(recorder.moves[0].elapsedMs, 190) << "not before 200 ms";
    EXPECT_EQ(recorder.moves[0].local, QPointF(205, 150));
    EXPECT_EQ(recorder.moves[0].global, QPointF(305, 200));
    EXPECT_EQ(recorder.moves[1].local, QPointF(200, 150));
    EXPECT_EQ(recorder.moves[1].global, QPointF(300, 200));
}

TEST(WindowState, RestoringAWindowThatIsNotMinimisedDoesNothing)
{
    Window window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showRestoredWindow();
    // Lets any queued state change arrive before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.visibility(), QWindow::Windowed);
}
