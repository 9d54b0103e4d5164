/*
 * Builds a QML window around a TimelineView from an inline scene, feeds a real TimelineController
 * two recorded stretches, and gives the tests helpers to render a frame and to list the view's
 * items by kind. The constructor creates the scene, loads the timeline, waits for the window to be
 * exposed and settles once. showTheHour then attaches the controller and sets zoom, resolution and
 * range before settling again. ticks, bars and icons all filter through inUse, which counts only
 * items that are fully opaque and visible.
 */
#include "ViewFixture.hpp"

#include <StaticPlugins.hpp>

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace PlayerTest
{
    namespace
    {
        // The window is 800 x 72 with the view placed at y 8 and 56 high, and the objectName
        // 'view' is what the constructor's findChild looks up.
        const QByteArray kScene = "import QtQuick\n"
                                  "import Orvane as Orvane\n"
                                  "import secured_player 1.0 as SP\n"
                                  "Window {\n"
                                  "    readonly property QtObject ui: Orvane.Style\n"
                                  "    readonly property QtObject roboto: Orvane.Style.robotoRegular\n"
                                  "    width: 800; height: 72; visible: true; color: '#141414'\n"
                                  "    SP.TimelineView { objectName: 'view'; y: 8; width: parent.width; height: 56; clip: true }\n"
                                  "}\n";

        // Ticks and bars are the view's children; an icon in use lies inside its bar.
        QList<QQuickItem*> inUse(const TimelineView* view, bool (*matches)(const QQuickItem*), bool inBars = false)
        {
            QList<QQuickItem*> items;
            for (QQuickItem* child : view->childItems())
            {
                // With inBars the search goes one level deeper, into each child's own children,
                // because icons lie inside bars; otherwise each child is tested itself.
                for (QQuickItem* item : inBars ? child->childItems() : QList<QQuickItem*>{child})
                {
                    // Spare items that are transparent or hidden are left out, and only an opacity
                    // of exactly 1 counts as in use.
                    if (matches(item) && item->opacity() == 1 && item->isVisible())
                        items << item;
                }
            }
            return items;
        }

        // A tick is recognised by having a text property, and a bar is a rectangle that is not a
        // tick, so a tick drawn as a rectangle is never counted as a bar.
        bool isTick(const QQuickItem* item) { return item->property("text").isValid(); }
        bool isImage(const QQuickItem* item) { return item->inherits("QQuickImage"); }
        bool isBar(const QQuickItem* item) { return !isTick(item) && item->inherits("QQuickRectangle"); }
    }

    ViewTest::ViewTest()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent scene(&engine);
        scene.setData(kScene, QUrl(QStringLiteral("qrc:/scene.qml")));
        // The window takes ownership of the created root. If the root is not a QQuickWindow the
        // cast yields null, the failure is reported and view stays null.
        window.reset(qobject_cast<QQuickWindow*>(scene.create()));
        if (!window)
        {
            ADD_FAILURE() << scene.errorString().toStdString();
            return;
        }
        view = window->findChild<TimelineView*>(QStringLiteral("view"));
        // The two stretches run back to back in media time, 0 to 20 and 20 to 40 minutes, while 20
        // minutes pass between them in UTC.
        controller.onVideoTimeline({{{uint64_t(kTenOClock), 0, 20 * kMinute, uint64_t(kTenOClock + 20 * kMinute)},
                                     {uint64_t(kTenOClock + 40 * kMinute), 20 * kMinute, 40 * kMinute, uint64_t(kTenOClock + 60 * kMinute)}},
                                    {}});
        // The first settle needs an exposed window, because an unexposed window renders no frames.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    void ViewTest::settle()
    {
        // The spy must exist before update() is called, or the frame it waits for could be missed.
        QSignalSpy frames(window.get(), &QQuickWindow::afterAnimating);
        window->update();
        // The view lays out in its own handler of the same signal, connected before this spy.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 1; }, kPatienceMs));
    }

    void ViewTest::showTheHour()
    {
        view->setTimelineController(&controller);
        view->setZoom(1);
        // 3600000 ms divided by 800 px gives 4500 ms per pixel, so the hour exactly fills the
        // view's width.
        view->setResolution(3600000.0 / 800);
        // The range is passed as a QSizeF holding start and end in UTC milliseconds.
        view->setRange(QSizeF(kTenOClock, kTenOClock + 60 * kMinute));
        settle();
    }

    QList<QQuickItem*> ViewTest::ticks() const { return inUse(view, isTick); }
    QList<QQuickItem*> ViewTest::bars() const { return inUse(view, isBar); }
    QList<QQuickItem*> ViewTest::icons() const { return inUse(view, isImage, true); }
}
