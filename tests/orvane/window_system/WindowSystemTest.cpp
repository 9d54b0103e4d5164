// The player's frameless window under a real window manager (openbox on Xvfb), driven by real
// pointer and key input (xdotool): no system frame, centring on the available area, moving by the
// caption, resizing by the edges, maximising by a double-click, the caption buttons, and the
// shortcut keys on several keyboard layouts, pressed as physical keys (XTest). Every wait polls
// the window's state until it holds, within a limit long enough for a loaded machine; a check
// that something did not happen first waits for a sign that the input arrived.
#include "PhysicalKeyboard.hpp"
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

// Many X servers and window managers share the machine under ctest -j: states arrive late.
#define TRY_VERIFY(expression) QTRY_VERIFY_WITH_TIMEOUT(expression, kWaitMs)
#define TRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, kWaitMs)

using Orvane::Window;

namespace
{
    constexpr int kCommandTimeoutMs = 30000;
    constexpr int kWaitMs = 30000;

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

    // Counts the key releases that reach a window, whatever becomes of them.
    class KeyReleaseCounter : public QObject
    {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease)
                ++count;
            return false;
        }
    };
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
    void shortcutKeysFollowThePhysicalKeyOnEveryLayout_data();
    void shortcutKeysFollowThePhysicalKeyOnEveryLayout();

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

    std::unique_ptr<PhysicalKeyboard> m_keyboard;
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
    TRY_VERIFY(screen->availableGeometry() != screen->geometry());
    m_keyboard = std::make_unique<PhysicalKeyboard>();
    QVERIFY(m_keyboard->isOpen());
}

void WindowSystemTest::init()
{
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QStringLiteral(PLAYER_WINDOW_QML)));
    window.reset(qobject_cast<Window*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    window->showNormalWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), kWaitMs));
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
    const bool taken = QTest::qWaitFor([&] { return window->isResizing() && !window->isActive(); }, kWaitMs);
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
    QVERIFY(QTest::qWaitForWindowExposed(&framed, kWaitMs));
    TRY_VERIFY(framed.frameMargins().top() > 0);

    // The screen is 1920 by 1080 with a 40-pixel strip kept free at its bottom: the available
    // area is 1920 by 1040, its centre (959, 519), and an 875 by 680 window starts at (522, 179).
    const QScreen* screen = window->screen();
    QCOMPARE(screen->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1920, 1040));
    QCOMPARE(window->size(), QSize(875, 680));
    TRY_COMPARE(window->position(), QPoint(522, 179));
    QCOMPARE(window->placedScreen(), screen);
}

void WindowSystemTest::captionDragMovesTheWindow()
{
    QSignalSpy resizing(window.get(), &Window::resizingChanged);
    // The window announces presses while it has the focus: the sign that the press arrived.
    window->setHasFocus(true);
    QSignalSpy pressed(window.get(), &Window::mousePressed);
    const QPoint start = window->position();
    const QPoint press = global(QPointF(300, 16));
    QVERIFY(movePointer(press));
    QVERIFY(button("mousedown"));
    // A press alone moves nothing: the move starts once the pointer has travelled.
    TRY_COMPARE(pressed.count(), 1);
    QVERIFY(!window->isResizing());
    QCOMPARE(window->position(), start);

    const QPoint moveStart = press + QPoint(30, 0);
    QVERIFY(movePointer(moveStart));
    const QPoint target = moveStart + QPoint(-200, 150);
    QVERIFY(dragTo(target));
    TRY_VERIFY(!window->isResizing());
    TRY_COMPARE(window->position(), start + (target - moveStart));
    QCOMPARE(window->size(), QSize(875, 680));
    QCOMPARE(resizing.count(), 2);
}

void WindowSystemTest::edgeDragResizesWithinTheMinimumSize()
{
    const QPoint origin = window->position();

    // Out by the bottom-right corner.
    const QPoint corner = global(QPointF(873, 678));
    QVERIFY(movePointer(corner));
    TRY_COMPARE(window->cursor().shape(), Qt::SizeFDiagCursor);
    QVERIFY(button("mousedown"));
    QVERIFY(dragTo(corner + QPoint(100, 80)));
    TRY_VERIFY(!window->isResizing());
    TRY_COMPARE(window->size(), QSize(975, 760));

    // In by the right edge, far past the minimum width of 875.
    const QPoint edge = global(QPointF(973, 400));
    QVERIFY(movePointer(edge));
    TRY_COMPARE(window->cursor().shape(), Qt::SizeHorCursor);
    QVERIFY(button("mousedown"));
    QVERIFY(dragTo(edge - QPoint(400, 0)));
    TRY_VERIFY(!window->isResizing());
    TRY_COMPARE(window->size(), QSize(875, 760));
    QCOMPARE(window->position(), origin);
}

void WindowSystemTest::captionDoubleClickMaximisesAndRestores()
{
    const QRect normal = window->geometry();
    const QStringList doubleClick = {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                     QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")};

    QVERIFY(movePointer(global(QPointF(300, 16))));
    QVERIFY(xdotool(doubleClick));
    TRY_COMPARE(window->visibility(), QWindow::Maximized);
    TRY_COMPARE(window->geometry(), window->screen()->availableGeometry());

    QVERIFY(movePointer(global(QPointF(300, 16))));
    QVERIFY(xdotool(doubleClick));
    TRY_COMPARE(window->visibility(), QWindow::Windowed);
    TRY_COMPARE(window->geometry(), normal);

    // A double-click on the body is the body's. A maximising would be asked for while the
    // double-click is handled, before the body sees it.
    QVERIFY(movePointer(global(QPointF(300, 300))));
    QVERIFY(xdotool(doubleClick));
    TRY_COMPARE(body()->property("doubleClicks").toInt(), 1);
    QCOMPARE(window->windowStates(), Qt::WindowNoState);
    QCOMPARE(window->visibility(), QWindow::Windowed);
}

void WindowSystemTest::maximiseButtonMaximisesAndRestores()
{
    const QRect normal = window->geometry();
    QVERIFY(clickTitleButton(Window::MaximizeButton));
    TRY_COMPARE(window->visibility(), QWindow::Maximized);
    TRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
    QVERIFY(clickTitleButton(Window::MaximizeButton));
    TRY_COMPARE(window->visibility(), QWindow::Windowed);
    TRY_COMPARE(window->geometry(), normal);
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
        TRY_COMPARE(window->visibility(), QWindow::Maximized);
        TRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
    }
    const QRect shown = window->geometry();

    QVERIFY(clickTitleButton(Window::MinimizeButton));
    TRY_COMPARE(window->visibility(), QWindow::Minimized);
    TRY_VERIFY(!window->isExposed());

    if (byTheWindowManager)
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(window->winId())}));
    else
        window->showRestoredWindow();
    TRY_COMPARE(window->visibility(), state);
    TRY_VERIFY(window->isExposed());
    TRY_COMPARE(window->geometry(), shown);
}

void WindowSystemTest::closeButtonClosesTheWindow()
{
    QVERIFY(clickTitleButton(Window::CloseButton));
    TRY_VERIFY(!window->isVisible());
}

void WindowSystemTest::fKeyTogglesFullScreenAndTheTitleBar()
{
    QQuickItem* bar = statusBar();
    QVERIFY(bar);
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 32.0);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("f")}));
    TRY_COMPARE(window->visibility(), QWindow::FullScreen);
    TRY_COMPARE(window->geometry(), window->screen()->geometry());
    QVERIFY(!bar->isVisible());
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 0.0);
    TRY_COMPARE(body()->height(), 1080.0);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("f")}));
    TRY_COMPARE(window->visibility(), QWindow::Windowed);
    QVERIFY(bar->isVisible());
    QCOMPARE(body()->mapToScene(QPointF(0, 0)).y(), 32.0);
    TRY_COMPARE(window->geometry(), QRect(QPoint(522, 179), QSize(875, 680)));
}

void WindowSystemTest::textTypedIntoTheBodyIsNoShortcut()
{
    QQuickItem* input = fileNameInput();
    QVERIFY(input);
    QVERIFY(movePointer(global(input->mapToScene(QPointF(10, 10)))));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    TRY_VERIFY(input->hasActiveFocus());

    QSignalSpy fKey(window->keyEvents(), &Orvane::WindowKeyEvents::fKeyReleased);
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("fm,.")}));
    // The last character arrives after the release of F, which would have asked for full screen.
    TRY_COMPARE(input->property("text").toString(), QStringLiteral("fm,."));
    QCOMPARE(fKey.count(), 0);
    QCOMPARE(window->windowStates(), Qt::WindowNoState);
    QCOMPARE(window->visibility(), QWindow::Windowed);
}

// Keycodes of the X server (evdev): 41 is the key printed F on a US keyboard, 58 M; on AZERTY
// the key printed M is 47, beside L.
void WindowSystemTest::shortcutKeysFollowThePhysicalKeyOnEveryLayout_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<int>("group");
    QTest::addColumn<unsigned>("fKey");
    QTest::addColumn<unsigned>("mKey");
    QTest::addColumn<QString>("fTypes");
    QTest::newRow("US") << QStringLiteral("us") << 0 << 41U << 58U << QStringLiteral("f");
    QTest::newRow("US and Russian, Russian active") << QStringLiteral("us,ru") << 1 << 41U << 58U << QStringLiteral("\u0430");
    QTest::newRow("Russian alone") << QStringLiteral("ru") << 0 << 41U << 58U << QStringLiteral("\u0430");
    QTest::newRow("AZERTY and Russian, Russian active")
        << QStringLiteral("fr,ru") << 1 << 41U << 47U << QStringLiteral("\u0430");
}

void WindowSystemTest::shortcutKeysFollowThePhysicalKeyOnEveryLayout()
{
    QFETCH(QString, layouts);
    QFETCH(int, group);
    QFETCH(unsigned, fKey);
    QFETCH(unsigned, mKey);
    QFETCH(QString, fTypes);
    QVERIFY(m_keyboard->setLayouts(layouts, group));
    QSignalSpy fKeyReleased(window->keyEvents(), &Orvane::WindowKeyEvents::fKeyReleased);
    QSignalSpy mKeyReleased(window->keyEvents(), &Orvane::WindowKeyEvents::mKeyReleased);

    // In a text input the F key types the active layout's letter, which shows that the layout is
    // in force, and is no shortcut.
    QQuickItem* input = fileNameInput();
    QVERIFY(input);
    input->forceActiveFocus();
    QVERIFY(m_keyboard->press(fKey));
    TRY_COMPARE(input->property("text").toString(), fTypes);
    QCOMPARE(fKeyReleased.count(), 0);

    // Elsewhere M mutes and F toggles full screen.
    input->setFocus(false);
    QVERIFY(!input->hasActiveFocus());
    QVERIFY(m_keyboard->press(mKey));
    TRY_COMPARE(mKeyReleased.count(), 1);
    // Each change is waited for until the window manager has carried it out, so that its late
    // report of one change cannot be taken for the next.
    const QRect normal = window->geometry();
    QVERIFY(m_keyboard->press(fKey));
    TRY_COMPARE(window->visibility(), QWindow::FullScreen);
    TRY_COMPARE(window->geometry(), window->screen()->geometry());
    QVERIFY(m_keyboard->press(fKey));
    TRY_COMPARE(window->visibility(), QWindow::Windowed);
    TRY_COMPARE(window->geometry(), normal);
    QCOMPARE(fKeyReleased.count(), 2);

    // While a dialog is open the keys are the dialog's.
    window->setDialogOpened(true);
    KeyReleaseCounter releases;
    window->installEventFilter(&releases);
    QVERIFY(m_keyboard->press(fKey));
    QVERIFY(m_keyboard->press(mKey));
    TRY_COMPARE(releases.count, 2);
    QCOMPARE(fKeyReleased.count(), 2);
    QCOMPARE(mKeyReleased.count(), 1);
    QCOMPARE(window->windowStates(), Qt::WindowNoState);
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    WindowSystemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowSystemTest.moc"
