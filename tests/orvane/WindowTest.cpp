// The library's frameless window as its title bar uses it, and the title bar's caption buttons
// registering with it.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using Orvane::Window;

TEST(Window, StartsFramelessWithEveryButtonShownAndA32PixelCaption)
{
    // A new window is frameless with a 32-pixel caption, all three buttons shown, no full-screen
    // transition in progress, and a double-click that maximises rather than minimises.
    Window window;
    EXPECT_TRUE(window.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.titleBarHeight(), 32);
    EXPECT_FALSE(window.isMinimizeButtonHidden());
    EXPECT_FALSE(window.isMaximizeButtonHidden());
    EXPECT_FALSE(window.isCloseButtonHidden());
    EXPECT_FALSE(window.isEnteringFullScreen());
    EXPECT_FALSE(window.isExitingFullScreen());
    EXPECT_FALSE(window.shouldMinimizeOnDoubleClick());
    EXPECT_TRUE(window.shouldMaximizeOnDoubleClick());
}

TEST(Window, FlagWritesAnnounceOnlyChanges)
{
    const struct
    {
        const char* property;
        const char* signal;
    } flags[] = {{"isMinimizeButtonHidden", SIGNAL(isMinimizeButtonHiddenChanged())},
                 {"isMaximizeButtonHidden", SIGNAL(isMaximizeButtonHiddenChanged())},
                 {"isCloseButtonHidden", SIGNAL(isCloseButtonHiddenChanged())},
                 {"isEnteringFullScreen", SIGNAL(enteringFullScreenChanged())},
                 {"isExitingFullScreen", SIGNAL(exitingFullScreenChanged())}};
    // Each flag is written by name through the meta-object and observed through its old-style
    // signal string.
    for (const auto& flag : flags)
    {
        SCOPED_TRACE(flag.property);
        Window window;
        QSignalSpy changed(&window, flag.signal);
        // Writing false onto the default false emits nothing; two writes of true emit once.
        window.setProperty(flag.property, false);
        EXPECT_EQ(changed.count(), 0);
        window.setProperty(flag.property, true);
        window.setProperty(flag.property, true);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(window.property(flag.property).toBool());
    }

    Window window;
    QSignalSpy heightChanged(&window, &Window::titleBarHeightChanged);
    // 32 equals the default, so only the write of 40 emits.
    window.setTitleBarHeight(32);
    window.setTitleBarHeight(40);
    EXPECT_EQ(heightChanged.count(), 1);
    EXPECT_EQ(window.titleBarHeight(), 40);
}

TEST(Window, TitleButtonSlotsHoldOneItemEachAndForgetDestroyedItems)
{
    Window window;
    QQuickItem close;
    auto minimize = std::make_unique<QQuickItem>();
    window.setTitleButton(&close, Window::CloseButton);
    window.setTitleButton(minimize.get(), Window::MinimizeButton);
    // A registration under UnknownButton stores nothing and leaves `close` in its CloseButton
    // slot.
    window.setTitleButton(&close, Window::UnknownButton);
    EXPECT_EQ(window.titleButton(Window::CloseButton), &close);
    EXPECT_EQ(window.titleButton(Window::MinimizeButton), minimize.get());
    EXPECT_EQ(window.titleButton(Window::MaximizeButton), nullptr);
    EXPECT_EQ(window.titleButton(Window::UnknownButton), nullptr);

    // Destroying a registered item empties its slot without any call to the window.
    minimize.reset();
    EXPECT_EQ(window.titleButton(Window::MinimizeButton), nullptr);
    window.setTitleButton(nullptr, Window::CloseButton);
    EXPECT_EQ(window.titleButton(Window::CloseButton), nullptr);
}

TEST(Window, StatusBarRegistersItsCaptionButtonsUntilItIsDestroyed)
{
    QQmlEngine engine;
    ASSERT_TRUE(OrvaneTests::provideRootWindowNames(engine));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Orvane as Orvane\n"
                      "import Orvane.Windows as OrvaneWindows\n"
                      "OrvaneWindows.Window {\n"
                      "    id: hostWindow\n"
                      "    property bool hasBar: true\n"
                      "    Loader {\n"
                      "        active: hostWindow.hasBar\n"
                      "        sourceComponent: Orvane.StatusBar { window: hostWindow }\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    // `create()` returns an object the caller owns, so the unique pointer deletes the window at
    // the end.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* window = qobject_cast<Window*>(object.get());
    ASSERT_NE(window, nullptr);

    const struct
    {
        Window::SystemButton button;
        char16_t glyph;
    } buttons[] = {{Window::MinimizeButton, 0xE921}, {Window::MaximizeButton, 0xE922}, {Window::CloseButton, 0xE8BB}};
    for (const auto& button : buttons)
    {
        QQuickItem* item = window->titleButton(button.button);
        ASSERT_NE(item, nullptr) << button.button;
        // Each label is the single character with the code point listed for its button.
        EXPECT_EQ(item->property("label").toString(), QString(QChar(button.glyph)));
    }

    window->setProperty("hasBar", false);
    // The Loader's item is deleted later, so deferred deletes are delivered here; only then are
    // the buttons gone from their slots.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& button : buttons)
        EXPECT_EQ(window->titleButton(button.button), nullptr) << button.button;
}
