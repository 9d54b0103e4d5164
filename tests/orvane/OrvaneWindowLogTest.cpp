// The application window's console lines: each change of the focused item, and restoring the
// focus to `focusItem`.
#include "RootWindowNames.hpp"

#include <Window.hpp>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
    // A message handler is a plain function pointer with no state of its own, so the lines are
    // collected in this namespace-level list.
    QStringList capturedLines;

    // Every message is appended, whatever its type.
    void captureLine(QtMsgType, const QMessageLogContext&, const QString& message) { capturedLines.append(message); }

    // Collects the debug lines written while it exists.
    class LogCapture
    {
    public:
        // Remembers the handler in place before installing its own, and clears lines left from any
        // earlier capture. The destructor restores that handler, so capture lasts exactly as long
        // as the object.
        LogCapture() : m_previous(qInstallMessageHandler(captureLine)) { capturedLines.clear(); }
        ~LogCapture() { qInstallMessageHandler(m_previous); }

        // The lines so far that start with `prefix`, and forgets every line so far.
        QStringList take(const QString& prefix)
        {
            // The prefix is used as a regular expression anchored at the start, so an empty prefix
            // takes every line.
            QStringList lines = capturedLines.filter(QRegularExpression(QStringLiteral("^") + prefix));
            capturedLines.clear();
            return lines;
        }

    private:
        QtMessageHandler m_previous;
    };
}

TEST(OrvaneWindowLog, FocusChangesAndRestoringAreLogged)
{
    QQmlEngine engine;
    ASSERT_TRUE(OrvaneTests::provideRootWindowNames(engine));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Orvane.Windows as OrvaneWindows\n"
                      "OrvaneWindows.OrvaneWindow {\n"
                      "    width: 400; height: 300\n"
                      "    bodyComponent: TextInput { objectName: \"input\" }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<Orvane::Window*>(object.get());
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The body is the item of the loader beside the title bar.
    QQuickItem* input = nullptr;
    // A child whose "item" property holds an item is taken to be the loader. If several qualify,
    // the last one wins.
    for (QQuickItem* child : window->contentItem()->childItems())
        if (auto* loaded = child->property("item").value<QQuickItem*>())
            input = loaded;
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->objectName(), QStringLiteral("input"));

    // Capture starts after the window is shown, so focus lines from start-up are not counted.
    LogCapture log;
    input->forceActiveFocus();
    EXPECT_EQ(log.take(QStringLiteral("activeFocusItem QQuickTextInput")).size(), 1);

    // With no focusItem set, exactly one "null" line is expected.
    QMetaObject::invokeMethod(window, "restoreFocusItem");
    EXPECT_EQ(log.take(QStringLiteral("No Item to restore focus")), QStringList{QStringLiteral("No Item to restore focus null")});

    window->setProperty("focusItem", QVariant::fromValue(input));
    input->setFocus(false);
    ASSERT_FALSE(input->hasActiveFocus());
    // Discards the lines caused by dropping the focus, so the next count comes only from
    // restoring.
    log.take(QString());
    QMetaObject::invokeMethod(window, "restoreFocusItem");
    EXPECT_EQ(log.take(QStringLiteral("Restoring focusItem QQuickTextInput")).size(), 1);
    EXPECT_TRUE(input->hasActiveFocus());
}
