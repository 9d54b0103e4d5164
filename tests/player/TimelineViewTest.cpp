/*
 * Tests TimelineView in two parts. The table tests call its static helpers directly: tick
 * intervals and label formats by zoom, the twelve-hour check, the colour and icon of kinds 0 to 7,
 * and the reduction of TimelineSpans to pixel spans at a scale and device pixel ratio. The layout
 * tests take the fixture's view and controller, set zoom, resolution in ms per pixel and range,
 * wait in settle(), then inspect the tick, bar and icon items the view made. They also check item
 * reuse, what triggers a new layout, the bound on ticks per pass, and the QML tick and cursor
 * components.
 */
#include "TimeFormats.hpp"
#include "ViewFixture.hpp"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace PlayerTest;
using SecuredPlayer::TimelineSpan;
using PixelSpan = TimelineView::PixelSpan;
using Spans     = std::vector<TimelineSpan>;

// Lets gtest print a pixel span as {x0, x1, kind} when a comparison fails.
void PrintTo(const PixelSpan& s, std::ostream* out)
{
    *out << "{" << s.x0 << ", " << s.x1 << ", " << s.kind << "}";
}

// ---- Tables ----

TEST(TimelineViewTables, TickIntervalsAndLabelsByZoom)
{
    // Minor and major intervals are in ms: at zoom 1 and 4500 ms per pixel the 900000 ms minor
    // step is 200 px, the tick spacing the layout tests expect.
    struct Row
    {
        double      zoom;
        int         minor;
        int         major;
        const char* format24;
        const char* format12;
    };
    // Rows sit on either side of each threshold, such as 2.99 and 3 or 863 and 864; NaN falls
    // through to the finest step of 1000 ms.
    const Row rows[] = {
        {1, 900000, 3600000, "hh", "h AP"},
        {2.99, 900000, 3600000, "hh", "h AP"},
        {3, 600000, 1800000, "hh:mm", "hh:mm AP"},
        {14, 300000, 900000, "hh:mm", "hh:mm AP"},
        {36, 60000, 300000, "hh:mm", "hh:mm AP"},
        {168, 15000, 60000, "hh:mm", "hh:mm AP"},
        {863, 15000, 60000, "hh:mm", "hh:mm AP"},
        {864, 3000, 15000, "hh:mm:ss", "hh:mm:ss AP"},
        {3600, 1000, 5000, "hh:mm:ss", "hh:mm:ss AP"},
        {11520, 1000, 1000, "hh:mm:ss", "hh:mm:ss AP"},
        {28800, 1000, 1000, "hh:mm:ss", "hh:mm:ss AP"},
        {std::nan(""), 1000, 1000, "hh:mm:ss", "hh:mm:ss AP"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TimelineView::tickIntervals(row.zoom), std::make_pair(row.minor, row.major)) << row.zoom;
        EXPECT_EQ(TimelineView::labelFormat(row.zoom, false), row.format24) << row.zoom;
        EXPECT_EQ(TimelineView::labelFormat(row.zoom, true), row.format12) << row.zoom;
    }
}

TEST(TimelineViewTables, OnlyAnUpperCaseDayHalfMarkerMeansTwelveHours)
{
    // Only the upper-case AP marker means a twelve-hour clock; lower-case ap and an HH hour do
    // not.
    EXPECT_TRUE(SecuredPlayer::usesTwelveHourClock("h:mm:ss AP t"));
    EXPECT_FALSE(SecuredPlayer::usesTwelveHourClock("h:mm:ss ap t"));
    EXPECT_FALSE(SecuredPlayer::usesTwelveHourClock("HH:mm:ss t"));
}

TEST(TimelineViewTables, ColoursAndIconsOfTheKinds)
{
    // Indexed by kind: entry n holds the colour name and icon file of kind n.
    const std::pair<const char*, const char*> kinds[] = {
        {"#ff725c", "VideoOff-S.svg"}, {"#adadad", "VideoA-S.svg"},  {"#5ae4aa", "MotionVideo-S.svg"},   {"#adf75e", "Vehicle-S.svg"},
        {"#a280ff", "Pet-S.svg"},      {"#03a9f4", "User-S.svg"},    {"#f8df52", "ScenarioVideo-S.svg"}, {"#5de6ff", "BellSound-S.svg"},
    };
    for (int kind = 0; kind < 8; ++kind)
    {
        EXPECT_EQ(TimelineView::eventColor(kind).name(), kinds[kind].first) << kind;
        EXPECT_EQ(TimelineView::eventColor(kind).alpha(), 255);
        EXPECT_EQ(TimelineView::eventIcon(kind), QUrl(QStringLiteral("qrc:/qt/qml/Orvane/graphics/icons/") + kinds[kind].second));
        // The file must also exist among the compiled resources, so a mistyped name fails here
        // rather than showing as a blank icon.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/qt/qml/Orvane/graphics/icons/") + kinds[kind].second)) << kinds[kind].second;
    }
    // Kinds outside 0..7 give opaque white and no icon.
    for (int kind : {-1, 8, 255})
    {
        EXPECT_EQ(TimelineView::eventColor(kind), QColor(255, 255, 255, 255));
        EXPECT_TRUE(TimelineView::eventIcon(kind).isEmpty());
    }
}

TEST(TimelineViewTables, PixelSpansGiveAContestedDevicePixelToTheHigherKind)
{
    struct Case
    {
        const char*            name;
        Spans                  spans;
        double                 msPerPixel;
        double                 dpr;
        std::vector<PixelSpan> expected;
    };
    // At 100 ms per pixel 2050 ms maps to 20.5 px, and the contested pixel 20..21 goes to kind 5
    // on either side, so kind 1 ends at 20 or starts at 21. At ratio 2, 2025 ms maps to 20.25 px,
    // inside the device pixel 20..20.5, which kind 5 takes. A 1 ms gap, 20 px to 20.01 px, does
    // not split kind 1, and a zero scale or ratio gives no spans.
    const Case cases[] = {
        {"one kind 1 ms apart joins", {{1000, 2000, 1}, {2001, 3000, 1}}, 100, 1, {{10, 30, 1}}},
        {"a boundary on a pixel: the bars meet", {{1000, 2000, 1}, {2000, 3000, 5}}, 100, 1, {{10, 20, 1}, {20, 30, 5}}},
        {"kind 1 then 5: 1 ends a pixel earlier", {{1000, 2050, 1}, {2050, 3000, 5}}, 100, 1, {{10, 20, 1}, {20, 30, 5}}},
        {"kind 5 then 1: 1 starts a pixel later", {{1000, 2050, 5}, {2050, 3000, 1}}, 100, 1, {{10, 21, 5}, {21, 30, 1}}},
        {"half device pixels at ratio 2", {{1000, 2025, 1}, {2025, 3000, 5}}, 100, 2, {{10, 20, 1}, {20, 30, 5}}},
        {"a one-pixel kind 1 after a higher kind is dropped", {{1000, 2050, 5}, {2050, 2080, 1}}, 100, 1, {{10, 21, 5}}},
        {"a one-pixel lower kind is replaced", {{1000, 1050, 1}, {1050, 3000, 5}}, 100, 1, {{10, 30, 5}}},
        {"a one-pixel sliver between two stretches of a kind goes",
         {{1000, 2050, 5}, {2050, 2090, 1}, {2090, 3000, 5}},
         100,
         1,
         {{10, 30, 5}}},
        {"no resolution", {{1000, 2000, 1}}, 0, 1, {}},
        {"no device pixel ratio", {{1000, 2000, 1}}, 100, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimelineView::toPixelSpans(c.spans, c.msPerPixel, c.dpr), c.expected) << c.name;
}

// ---- Layout ----

TEST_F(ViewTest, LaysOutTheHourWithLabelledHours)
{
    ASSERT_NE(view, nullptr);
    showTheHour();
    const QList<QQuickItem*> ticks = this->ticks();
    ASSERT_EQ(ticks.size(), 5);
    const char* labels[] = {"10", "", "", "", "11"};
    for (int i = 0; i < 5; ++i)
    {
        // Ticks are 200 px apart and each 1 px line is shifted left by half its width so its
        // centre falls on the tick's time.
        EXPECT_DOUBLE_EQ(ticks[i]->x(), i * 200 - 0.5) << i;
        EXPECT_EQ(ticks[i]->y(), 32);
        EXPECT_EQ(ticks[i]->width(), 1);
        EXPECT_EQ(ticks[i]->property("text").toString(), labels[i]) << i;
        // The labelled hours get the 8 px line; TickLabelsSitCentredUnderTheirTicks shows the
        // height follows the text, not the index.
        EXPECT_EQ(ticks[i]->height(), i % 4 == 0 ? 8 : 4);
    }

    const QList<QQuickItem*> bars = this->bars();
    ASSERT_EQ(bars.size(), 2);
    // Bars sit 4 px below the top and are 24 px tall; the icons below sit 4 px inside their bar at
    // 16 px square.
    EXPECT_EQ(bars[0]->position(), QPointF(0, 4));
    EXPECT_EQ(bars[0]->size(), QSizeF(267, 24));
    EXPECT_EQ(bars[1]->position(), QPointF(533, 4));
    EXPECT_EQ(bars[1]->size(), QSizeF(267, 24));
    EXPECT_EQ(bars[0]->property("color").value<QColor>(), QColor("#adadad"));

    const QList<QQuickItem*> icons = this->icons();
    ASSERT_EQ(icons.size(), 2);
    EXPECT_EQ(icons[0]->parentItem(), bars[0]);
    EXPECT_EQ(icons[0]->position(), QPointF(4, 4));
    EXPECT_EQ(icons[0]->size(), QSizeF(16, 16));
    EXPECT_EQ(icons[0]->property("source").toUrl(), TimelineView::eventIcon(1));

    // The hover preview finds a bar under the pointer, by its colour.
    QQuickItem* hovered = view->childAt(10, 12);
    ASSERT_NE(hovered, nullptr);
    EXPECT_EQ(hovered->property("color").value<QColor>(), QColor("#adadad"));
    EXPECT_EQ(view->childAt(400, 12), nullptr);  // the gap
}

TEST_F(ViewTest, TheFirstTickLiesOnTheMultipleBeforeTheStart)
{
    view->setTimelineController(&controller);
    view->setZoom(1);
    view->setResolution(4500);
    view->setRange(QSizeF(kTenOClock + 5 * kMinute, kTenOClock + 65 * kMinute));
    settle();
    const QList<QQuickItem*> ticks = this->ticks();
    ASSERT_FALSE(ticks.isEmpty());
    // The range starts five minutes after ten, yet the first tick sits at ten, left of the view's
    // edge, and keeps the hour label.
    EXPECT_DOUBLE_EQ(ticks.first()->x(), -5 * kMinute / 4500.0 - 0.5);
    EXPECT_EQ(ticks.first()->property("text").toString(), "10");
}

TEST_F(ViewTest, ReusesItsItemsAndHidesTheSpares)
{
    showTheHour();
    // The item count after the full hour is what the layout needs at most; narrowing and widening
    // again must reuse those items.
    const int made = children();
    view->setRange(QSizeF(kTenOClock, kTenOClock + 30 * kMinute));  // 3 ticks, 1 bar
    settle();
    EXPECT_EQ(ticks().size(), 3);
    EXPECT_EQ(bars().size(), 1);
    // Fewer items are visible, but there are no more children than before.
    EXPECT_LE(children(), made);

    view->setRange(QSizeF(kTenOClock, kTenOClock + 60 * kMinute));
    settle();
    EXPECT_EQ(ticks().size(), 5);
    EXPECT_EQ(bars().size(), 2);
    // Back at the hour, the spares are shown again and the total matches the first layout.
    EXPECT_EQ(children(), made);
}

// A spare icon goes back to the view: hidden only by its opacity, it would be what the hover
// finds over the first bar, and the preview could not tell the event kind.
TEST_F(ViewTest, SpareIconsDoNotHideTheBarsFromTheHover)
{
    showTheHour();
    ASSERT_EQ(icons().size(), 2);
    view->setResolution(100000);  // bars of 12 px: no icons
    settle();
    EXPECT_EQ(icons().size(), 0);
    // Over the first bar, where an icon sat before, the hover must find the bar, whose colour
    // names its kind.
    QQuickItem* hovered = view->childAt(8, 12);
    ASSERT_NE(hovered, nullptr);
    EXPECT_EQ(hovered->property("color").value<QColor>(), QColor("#adadad"));
}

TEST_F(ViewTest, LaysOutAgainWhenTheScaleOrZoomChanges)
{
    showTheHour();
    view->setResolution(9000);
    settle();
    ASSERT_EQ(bars().size(), 2);
    EXPECT_EQ(bars()[0]->width(), 134);  // 1200000 / 9000, rounded up to a pixel
    // Zoom 40 falls in the 60000 ms minor row of the table, so the hour gets a tick every minute,
    // both ends included.
    view->setZoom(40);
    settle();
    EXPECT_EQ(ticks().size(), 61);  // one a minute
}

TEST_F(ViewTest, WithoutAControllerOnlyTicksWithoutLabels)
{
    view->setZoom(1);
    view->setResolution(4500);
    view->setRange(QSizeF(kTenOClock, kTenOClock + 60 * kMinute));
    settle();
    // Ticks are laid out without a controller, but they carry no labels and no bars are made.
    ASSERT_EQ(ticks().size(), 5);
    for (QQuickItem* tick : ticks())
        EXPECT_EQ(tick->property("text").toString(), "");
    EXPECT_EQ(bars().size(), 0);

    // A change of the range alone does not lay out again before a controller is set.
    const double x = ticks().first()->x();
    view->setRange(QSizeF(kTenOClock + 5 * kMinute, kTenOClock + 65 * kMinute));
    settle();
    EXPECT_EQ(ticks().first()->x(), x);
    view->setTimelineController(&controller);
    settle();
    // Setting the controller lays out with the range that was set before it.
    EXPECT_NE(ticks().first()->x(), x);
}

// The range comes from the file's timeline: a window of centuries must not lay out millions of
// ticks, and a range beyond any date lays out none.
TEST_F(ViewTest, BoundsTheTicksOfOneLayoutPass)
{
    view->setTimelineController(&controller);
    // Zoom 0.0001 keeps the 900000 ms step, so 300 years would need about 300 * 365 * 96 =
    // 10512000 ticks; one pass must stop at 401.
    view->setZoom(0.0001);
    view->setResolution(1e9);
    view->setRange(QSizeF(0, 300.0 * 365 * 86400000));
    settle();
    EXPECT_GT(ticks().size(), 0);
    EXPECT_LE(ticks().size(), 401);

    // A range of ±1e300 ms lies beyond any date and gives no ticks at all.
    view->setRange(QSizeF(-1e300, 1e300));
    settle();
    EXPECT_EQ(ticks().size(), 0);
}

// The tick item and cursor of the component library, as the view and the player's timeline use them.
TEST_F(ViewTest, TickLabelsSitCentredUnderTheirTicks)
{
    showTheHour();
    QQuickItem* tick = ticks().first();
    ASSERT_EQ(tick->childItems().size(), 1);
    QQuickItem* label = tick->childItems().first();
    EXPECT_EQ(label->y(), 12);  // 4 px under the 8 px line
    // The label's centre sits at x 0.5, the middle of the 1 px tick line.
    EXPECT_DOUBLE_EQ(label->x() + label->width() / 2, 0.5);
    EXPECT_EQ(label->property("color").value<QColor>(), QColor("#dbdbdb"));
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 8);
    EXPECT_EQ(label->property("font").value<QFont>().family(), "Roboto");
    EXPECT_EQ(tick->property("color").value<QColor>(), QColor("#5e5e5e"));

    // Clearing the text shrinks the tick to the 4 px minor height and empties the label, so the
    // height follows the text.
    tick->setProperty("text", QString());
    EXPECT_EQ(tick->height(), 4);
    EXPECT_EQ(label->property("text").toString(), "");
}

TEST_F(ViewTest, TheCursorShowsItsPictureAtFiveBySixty)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Orvane/Timeline/TimelineCursor.qml")));
    // The unique_ptr owns the cursor; setParentItem below only gives it a visual parent in the
    // view's scene and does not take over its deletion.
    std::unique_ptr<QObject> object(component.create(qmlContext(view)));
    auto*                    cursor = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(cursor, nullptr) << component.errorString().toStdString();
    cursor->setParentItem(view);
    EXPECT_EQ(cursor->size(), QSizeF(5, 60));
    EXPECT_EQ(cursor->property("source").toUrl(), QUrl(QStringLiteral("qrc:/qt/qml/Orvane/graphics/icons/TimelineCursor-M.svg")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursor->property("status").toInt() == 1; }, kPatienceMs));  // Image.Ready
    EXPECT_EQ(cursor->property("sourceSize").toSize(), QSize(5, 60));  // the picture's own size
}
