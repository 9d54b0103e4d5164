// The window's shortcut-key signals: which key, press or release, modifiers and auto-repeat emit
// which signal, and that keys typed into text or a dialog are not shortcuts.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using Orvane::Window;
using Orvane::WindowKeyEvents;

namespace
{
    // Counts every signal of a window's key-events object by name.
    class KeySignals
    {
    public:
        // One spy per signal, stored under the signal's name. Spies count only emissions made
        // after they are attached.
        explicit KeySignals(WindowKeyEvents* events)
        {
            add("periodKeyPressed", events, &WindowKeyEvents::periodKeyPressed);
            add("commaKeyPressed", events, &WindowKeyEvents::commaKeyPressed);
            add("ctrlCommaKeysSequence", events, &WindowKeyEvents::ctrlCommaKeysSequence);
            add("pKeyPressed", events, &WindowKeyEvents::pKeyPressed);
            add("hKeyReleased", events, &WindowKeyEvents::hKeyReleased);
            add("fKeyReleased", events, &WindowKeyEvents::fKeyReleased);
            add("mKeyReleased", events, &WindowKeyEvents::mKeyReleased);
        }

        // The names of the signals emitted so far, with their counts.
        std::map<std::string, int> emitted() const
        {
            // Signals never emitted are left out, so an empty map means nothing was emitted, and
            // {name: 1} means exactly that one signal, once.
            std::map<std::string, int> counts;
            for (const auto& [name, spy] : m_spies)
                if (spy->count() > 0)
                    counts[name] = static_cast<int>(spy->count());
            return counts;
        }

    private:
        // Templated on the pointer-to-member type, so one helper serves every signal.
        template <typename Signal>
        void add(const std::string& name, WindowKeyEvents* events, Signal signal)
        {
            m_spies[name] = std::make_unique<QSignalSpy>(events, signal);
        }

        std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
    };

    // The event goes straight to the window through sendEvent, so it passes through the window's
    // own key handling at once. The text is empty unless given.
    void sendKey(Window& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false,
                 const QString& text = {})
    {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }

    // The body text goes inside the Window before its closing brace. EXPECT is used because ASSERT
    // cannot return a value; on failure the result is null, and callers assert on it.
    std::unique_ptr<Window> windowWithBody(QQmlEngine& engine, const char* body)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\n"
                                     "import Orvane.Windows as OrvaneWindows\n"
                                     "OrvaneWindows.Window {\n"
                                     "    width: 400\n"
                                     "    height: 300\n") +
                              body + "}\n",
                          QUrl());
        std::unique_ptr<Window> window(qobject_cast<Window*>(component.create()));
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        return window;
    }
}

TEST(WindowKeyEvents, KeysModifiersAndRepeatSelectTheSignal)
{
    const auto press = QEvent::KeyPress;
    const auto release = QEvent::KeyRelease;
    // Comma and period act on press, even when repeated. Control with comma acts on release, even
    // when repeated. Letters act on release only, and never when repeated. Any other modifier, the
    // keypad included, gives nothing. Releasing P emits pKeyPressed.
    const struct
    {
        const char* name;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        const char* expected;  // null: nothing
    } cases[] = {
        {"comma pressed", press, Qt::Key_Comma, Qt::NoModifier, false, "commaKeyPressed"},
        {"comma repeated", press, Qt::Key_Comma, Qt::NoModifier, true, "commaKeyPressed"},
        {"comma released", release, Qt::Key_Comma, Qt::NoModifier, false, nullptr},
        {"shift and comma", press, Qt::Key_Comma, Qt::ShiftModifier, false, nullptr},
        {"period pressed", press, Qt::Key_Period, Qt::NoModifier, false, "periodKeyPressed"},
        {"keypad period", press, Qt::Key_Period, Qt::KeypadModifier, false, nullptr},
        {"control and comma pressed", press, Qt::Key_Comma, Qt::ControlModifier, false, nullptr},
        {"control and comma released", release, Qt::Key_Comma, Qt::ControlModifier, false, "ctrlCommaKeysSequence"},
        {"control and comma repeated", release, Qt::Key_Comma, Qt::ControlModifier, true, "ctrlCommaKeysSequence"},
        {"control, shift and comma", release, Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier, false, nullptr},
        {"control and F", release, Qt::Key_F, Qt::ControlModifier, false, nullptr},
        {"F released", release, Qt::Key_F, Qt::NoModifier, false, "fKeyReleased"},
        {"F pressed", press, Qt::Key_F, Qt::NoModifier, false, nullptr},
        {"alt and F", release, Qt::Key_F, Qt::AltModifier, false, nullptr},
        {"F repeated", release, Qt::Key_F, Qt::NoModifier, true, nullptr},
        {"P released", release, Qt::Key_P, Qt::NoModifier, false, "pKeyPressed"},
        {"P pressed", press, Qt::Key_P, Qt::NoModifier, false, nullptr},
        {"H released", release, Qt::Key_H, Qt::NoModifier, false, "hKeyReleased"},
        {"M released", release, Qt::Key_M, Qt::NoModifier, false, "mKeyReleased"},
        {"G released", release, Qt::Key_G, Qt::NoModifier, false, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh window and fresh spies for each case keep counts from carrying over. The window
        // is never shown.
        Window window;
        KeySignals keys(window.keyEvents());
        sendKey(window, c.type, c.key, c.modifiers, c.autoRepeat);
        std::map<std::string, int> expected;
        if (c.expected)
            expected[c.expected] = 1;
        EXPECT_EQ(keys.emitted(), expected);
    }
}

TEST(WindowKeyEvents, LivesWithTheWindow)
{
    Window window;
    ASSERT_NE(window.keyEvents(), nullptr);
    // The key-events object is a child of the window and is also reachable through its "keyEvents"
    // property.
    EXPECT_EQ(window.keyEvents()->parent(), &window);
    EXPECT_EQ(window.property("keyEvents").value<WindowKeyEvents*>(), window.keyEvents());
}

// A file name typed into the window (the file dialogs are drawn inside it) must not toggle full
// screen, mute or jump the video.
TEST(WindowKeyEvents, KeysTypedIntoTextOrADialogAreNoShortcuts)
{
    QQmlEngine engine;
    // The body is QML, so the engine needs the root window names before the document is created.
    ASSERT_TRUE(OrvaneTests::provideRootWindowNames(engine));
    std::unique_ptr<Window> window = windowWithBody(engine, "property alias input: input\n"
                                                            "property alias readOnlyInput: readOnlyInput\n"
                                                            "property alias plain: plain\n"
                                                            "TextInput { id: input; width: 200; height: 20 }\n"
                                                            "TextInput { id: readOnlyInput; readOnly: true }\n"
                                                            "Item { id: plain; focus: true }\n");
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    KeySignals keys(window->keyEvents());
    // Reads the item through its alias property and gives it active focus.
    auto focus = [&](const char* name) { window->property(name).value<QQuickItem*>()->forceActiveFocus(); };
    // A press and a release carrying the text "f", as a real keystroke would.
    auto typeF = [&] {
        sendKey(*window, QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, false, QStringLiteral("f"));
        sendKey(*window, QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, false, QStringLiteral("f"));
    };

    focus("input");
    typeF();
    sendKey(*window, QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, false, QStringLiteral(","));
    // The editable input takes the keys: no signal fires, and its text shows both characters
    // arrived.
    EXPECT_EQ(keys.emitted(), (std::map<std::string, int>{}));
    EXPECT_EQ(window->property("input").value<QQuickItem*>()->property("text").toString(), QStringLiteral("f,"));

    focus("readOnlyInput");
    typeF();
    // A read-only input does not hold shortcuts back, so releasing F fires once.
    EXPECT_EQ(keys.emitted(), (std::map<std::string, int>{{"fKeyReleased", 1}}));

    focus("plain");
    // While a dialog is open, the count stays at one. After it closes, the same keystroke fires
    // again; the spies are shared, so the count becomes two.
    window->setDialogOpened(true);
    typeF();
    EXPECT_EQ(keys.emitted(), (std::map<std::string, int>{{"fKeyReleased", 1}}));
    window->setDialogOpened(false);
    typeF();
    EXPECT_EQ(keys.emitted(), (std::map<std::string, int>{{"fKeyReleased", 2}}));
}
