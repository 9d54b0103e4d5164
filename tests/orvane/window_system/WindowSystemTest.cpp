// The player's frameless window under a real window manager (openbox on Xvfb), driven by real
// pointer and key input (xdotool): no system frame, centring on the available area, moving by the
// caption, resizing by the edges, maximising by a double-click, the caption buttons, and F for
// full screen. Every wait polls the window's state with a time limit.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <StaticPlugins.hpp>

#include <memory>

using Orvane::Window;

namespace
{
    constexpr int kCommandTimeoutMs = 10000;

    bool xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(kCommandTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
        {
            qWarning().noquote() << "xdotool" << arguments.join(QLatin1Char(' ')) << "failed:"
                                 << process.readAllStandardError();
            return false;
        }
        return true;
    }

    bool movePointer(QPoint global)
    {
        return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    }

    bool button(const char* action)
    {
        return xdotool({QString::fromLatin1(action), QStringLiteral("1")});
    }
}

class WindowSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsNoSystemFrameAndCentresOnTheAvailableArea();
    void captionDragMovesTheWindow();
    void edgeDragResizesWithinTheMinimumSize();
    void captionDoubleClickMaximisesAndRestores();
    void maximiseButtonMaximisesAndRestores();
    void minimisedWindowComesBackInItsState_data();
    void minimisedWindowComesBackInItsState();
    void closeButtonClosesTheWindow();
    void fKeyTogglesFullScreenAndTheTitleBar();
    void textTypedIntoTheBodyIsNoShortcut();

private:
    QPoint global(QPointF local) const { return window->mapToGlobal(local).toPoint(); }
    QQuickItem* statusBar() const { return window->property("statusBarComponent").value<QQuickItem*>(); }
    QQuickItem* body() const;
    QQuickItem* fileNameInput() const;
    bool clickTitleButton(Window::SystemButton button);
    // With the button held and a move or resize asked of the window manager, waits until the
    // window manager runs it (it takes the keyboard too, so the window turns inactive), drags the
    // pointer to `target` and lets the button go.
    bool dragTo(QPoint target);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<Window> window;
};

void WindowSystemTest::initTestCase()
{
    m_engine = std::make_unique<QQmlEngine>();
    QVERIFY(OrvaneTests::provideRootWindowNames(*m_engine));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The window manager publishes the area it keeps free shortly after it starts.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_VERIFY(screen->availableGeometry() != screen->geometry());
}

void WindowSystemTest::init()
{
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QStringLiteral(PLAYER_WINDOW_QML)));
    window.reset(qobject_cast<Window*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    window->showNormalWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowSystemTest::cleanup()
{
    // A failed drag must not leave the button down for the next test.
    button("mouseup");
    window.reset();
}

QQuickItem* WindowSystemTest::body() const
{
    for (QQuickItem* child : window->contentItem()->childItems())
        if (auto* loaded = child->property("item").value<QQuickItem*>())
            return loaded;
    return nullptr;
}

QQuickItem* WindowSystemTest::fileNameInput() const
{
    for (QQuickItem* child : body()->childItems())
        if (child->objectName() == QStringLiteral("fileName"))
            return child;
    return nullptr;
}

bool WindowSystemTest::clickTitleButton(Window::SystemButton button)
{
    const QQuickItem* item = window->titleButton(button);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return movePointer(global(centre)) && xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

bool WindowSystemTest::dragTo(QPoint target)
{
    const bool taken = QTest::qWaitFor([&] { return window->isResizing() && !window->isActive(); });
    if (!taken)
        qWarning() << "the window manager did not take the pointer";
    // Two moves, so that the last one is a move to `target` whatever the pointer's position.
    return taken && movePointer(target + QPoint(1, 1)) && movePointer(target) && button("mouseup");
}

void WindowSystemTest::showsNoSystemFrameAndCentresOnTheAvailableArea()
{
    QCOMPARE(window->frameMargins(), QMargins());
    QCOMPARE(window->frameGeometry(), window->geometry());

    // The same window with a system frame gets this window manager's decorations.
    Window framed;
    framed.setFlags(Qt::Window);
    framed.resize(300, 200);
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    QTRY_VERIFY(framed.frameMargins().top() > 0);

    // The screen is 1920 by 1080 with a 40-pixel strip kept free at its bottom: the available
    // area is 1920 by 1040, its centre (959, 519), and an 875 by 680 window starts at (522, 179).
    const QScreen* screen = window->screen();
    QCOMPARE(screen->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1920, 1040));
    QCOMPARE(window->size(), QSize(875, 680));
    QTRY_COMPARE(window->position(), QPoint(522, 179));
    QCOMPARE(window->placedScreen(), screen);
}

void WindowSystemTest::captionDragMovesTheWindow()
{
    QSignalSpy resizing(window.get(), &Window::resizingChanged);
    const QPoint start = window->position();
    const QPoint press = global(QPointF(300, 16));
    QVERIFY(movePointer(press));
    QVERIFY(button("mousedown"));
    // A press alone moves nothing: the move starts once the pointer has travelled.
    QTest::qWait(100);
    QVERIFY(!window->isResizing());

    const QPoint moveStart = press + QPoint(30, 0);
    QVERIFY(movePointer(moveStart));
    const QPoint target = moveStart + QPoint(-200, 150);
    QVERIFY(dragTo(target));
    QTRY_VERIFY(!window->isResizing());
    QTRY_COMPARE(window->position(), start + (target - moveStart));
    QCOMPARE(window->size(), QSize(875, 680));
    QCOMPARE(resizing.count(), 2);
}

void WindowSystemTest::edgeDragResizesWithinTheMinimumSize()
{
    const QPoint origin = window->position();

    // Out by the bottom-right corner.
    const QPoint corner = global(QPointF(873, 678));
    QVERIFY(movePointer(corner));
    QTRY_COMPARE(window->cursor().shape(), Qt::SizeFDiagCursor);
    QVERIFY(button("mousedown"));
    QVERIFY(dragTo(corner + QPoint(100, 80)));
    QTRY_VERIFY(!window->isResizing());
    QTRY_COMPARE(window->size(), QSize(975, 760));

    // In by the right edge, far past the minimum width of 875.
    const QPoint edge = global(QPointF(973, 400));
    QVERIFY(movePointer(edge));
    QTRY_COMPARE(window->cursor().shape(), Qt::SizeHorCursor);
    QVERIFY(button("mousedown"));
    QVERIFY(dragTo(edge - QPoint(400, 0)));
    QTRY_VERIFY(!window->isResizing());
    QTRY_COMPARE(window->size(), QSize(875, 760));
    QCOMPARE(window->position(), origin);
}

void WindowSystemTest::captionDoubleClickMaximisesAndRestores()
{
    const QRect normal = window->geometry();
    const QStringList doubleClick = {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                     QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")};

    QVERIFY(movePointer(global(QPointF(300, 16))));
    QVERIFY(xdotool(doubleClick));
    QTRY_COMPARE(window->visibility(), QWindow::Maximized);
    QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());

    QVERIFY(movePointer(global(QPointF(300, 16))));
    QVERIFY(xdotool(doubleClick));
    QTRY_COMPARE(window->visibility(), QWindow::Windowed);
    QTRY_COMPARE(window->geometry(), normal);

    // A double-click on the body is the body's.
    QVERIFY(movePointer(global(QPointF(300, 300))));
    QVERIFY(xdotool(doubleClick));
    QTest::qWait(200);
    QCOMPARE(window->visibility(), QWindow::Windowed);
}

void WindowSystemTest::maximiseButtonMaximisesAndRestores()
{
    const QRect normal = window->geometry();
    QVERIFY(clickTitleButton(Window::MaximizeButton));
    QTRY_COMPARE(window->visibility(), QWindow::Maximized);
    QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
    QVERIFY(clickTitleButton(Window::MaximizeButton));
    QTRY_COMPARE(window->visibility(), QWindow::Windowed);
    QTRY_COMPARE(window->geometry(), normal);
}

void WindowSystemTest::minimisedWindowComesBackInItsState_data()
{
    QTest::addColumn<QWindow::Visibility>("state");
    QTest::addColumn<bool>("byTheWindowManager");
    QTest::newRow("normal, restored by the window manager") << QWindow::Windowed << true;
    QTest::newRow("maximised, restored by the window manager") << QWindow::Maximized << true;
    QTest::newRow("maximised, restored by the window") << QWindow::Maximized << false;
}

void WindowSystemTest::minimisedWindowComesBackInItsState()
{
    QFETCH(QWindow::Visibility, state);
    QFETCH(bool, byTheWindowManager);
    if (state == QWindow::Maximized)
    {
        window->showMaximized();
        QTRY_COMPARE(window->visibility(), QWindow::Maximized);
        QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
    }
    const QRect shown = window->geometry();

    QVERIFY(clickTitleButton(Window::MinimizeButton));
    QTRY_COMPARE(window->visibility(), QWindow::Minimized);
    QTRY_VERIFY(!window->isExposed());

    if (byTheWindowManager)
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(window->winId())}));
    else
        window->showRestoredWindow();
    QTRY_COMPARE(window->visibility(), state);
    QTRY_VERIFY(window->isExposed());
    QTRY_COMPARE(window->geometry(), shown);
}

void WindowSystemTest::closeButtonClosesTheWindow()
{
    QVERIFY(clickTitleButton(Window::CloseButton));
    QTRY_VERIFY(!window->isVisible());
}

void WindowSystemTest::fKeyTogglesFullScreenAndTheTitleBar()
{
    QQuickItem* bar = statusBar();
    QVERIFY(bar);
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 32.0);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("f")}));
    QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    QVERIFY(!bar->isVisible());
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 0.0);
    QTRY_COMPARE(body()->height(), 1080.0);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("f")}));
    QTRY_COMPARE(window->visibility(), QWindow::Windowed);
    QVERIFY(bar->isVisible());
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 32.0);
    QTRY_COMPARE(window->geometry(), QRect(QPoint(522, 179), QSize(875, 680)));
}

void WindowSystemTest::textTypedIntoTheBodyIsNoShortcut()
{
    QQuickItem* input = fileNameInput();
    QVERIFY(input);
    QVERIFY(movePointer(global(input->mapToScene(QPointF(10, 10)))));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(input->hasActiveFocus());

    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("fm,.")}));
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("fm,."));
    // Time for a full-screen change that F would have asked for.
    QTest::qWait(200);
    QCOMPARE(window->visibility(), QWindow::Windowed);
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    WindowSystemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowSystemTest.moc"
