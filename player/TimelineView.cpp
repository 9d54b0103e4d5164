/*
 * Lays out pooled child items for the timeline: tick items along the lower part, and coloured
 * event bars along the upper part with optional icons. Setters and controller signals only call
 * markDirty, which sets a flag and requests an update. The window's afterAnimating signal then
 * runs onAfterAnimating, which clears the flag and runs updateTicks and then updateEvents, at most
 * once per frame. range carries the window's start time in its width and its end time in its
 * height, both in UTC milliseconds. resolution is milliseconds per logical pixel, so a time t sits
 * at x = (t - range.width) / resolution. Nothing is laid out until itemChange has found a QML
 * engine and made the components.
 */
#include "TimelineView.hpp"

#include "TimeFormats.hpp"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
    // The tick item comes from a QML file, loaded synchronously if possible; bars and icons are
    // compiled from the inline sources below through setData.
    const QUrl kTickItemUrl(QStringLiteral("qrc:/qt/qml/Orvane/Timeline/TimelineItem.qml"));
    const QByteArray kBarQml  = QByteArrayLiteral("import QtQuick\nRectangle {}\n");
    const QByteArray kIconQml = QByteArrayLiteral("import QtQuick\nImage {}\n");

    // The bar row spans y 4 to 28, so the ticks start just below it at 32.
    constexpr double kTickY      = 32;
    constexpr double kBarY       = 4;
    constexpr double kBarHeight  = 24;
    constexpr double kIconInset  = 4;
    constexpr double kIconSize   = 16;
    constexpr double kIconMinBar = 24;  // bars narrower than this carry no icon
    // Spans this far beyond each edge are fetched, so bars that reach into view are whole.
    constexpr double kEventMarginPx = 25;
    // A window far wider than the zoom levels meant for it (a recording stretched over a year, a
    // range bound by mistake) would ask for hundreds of thousands of ticks: past this many, the
    // intervals grow in whole multiples so that one pass never lays out more.
    constexpr int64_t kMaxTicksPerPass = 400;
    // Times beyond this cannot be a recording's and would overflow the tick arithmetic.
    constexpr double kLargestTimeMs = 4.0e15;

    // Start times are floored and end times ceiled, so the window only ever widens to whole
    // milliseconds. NaN, infinities and magnitudes above kLargestTimeMs give nullopt, so the int64
    // cast cannot overflow.
    std::optional<int64_t> wholeMs(double ms, double (*round)(double))
    {
        if (!std::isfinite(ms) || std::abs(ms) > kLargestTimeMs)
            return std::nullopt;
        return static_cast<int64_t>(round(ms));
    }
}

TimelineView::TimelineView(QQuickItem* parent)
    : QQuickItem(parent), m_range(-1, -1)
{
    // Without this flag update() does not schedule a frame, and afterAnimating would never run the
    // layout.
    setFlag(ItemHasContents, true);
    connect(this, &TimelineView::timelineControllerChanged, this, &TimelineView::onTimelineControllerChanged);
    // Everything the layout reads: not only the range, also the scale and the size.
    connect(this, &TimelineView::resolutionChanged, this, &TimelineView::markDirty);
    connect(this, &TimelineView::zoomChanged, this, &TimelineView::markDirty);
    connect(this, &QQuickItem::widthChanged, this, &TimelineView::markDirty);
    connect(this, &QQuickItem::heightChanged, this, &TimelineView::markDirty);
}

TimelineView::~TimelineView() = default;

// ---- Properties ----

void TimelineView::setTimelineController(SecuredPlayer::TimelineController* controller)
{
    if (controller == m_timelineController)
        return;
    m_timelineController = controller;
    emit timelineControllerChanged(controller);
}

void TimelineView::setRange(const QSizeF& range)
{
    // QSizeF's == compares fuzzily, so a change within rounding tolerance emits nothing and causes
    // no relayout.
    if (range == m_range)
        return;
    m_range = range;
    emit rangeChanged(m_range);
}

void TimelineView::setResolution(double resolution)
{
    if (resolution == m_resolution)
        return;
    m_resolution = resolution;
    emit resolutionChanged(m_resolution);
}

void TimelineView::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    emit zoomChanged(m_zoom);
}

void TimelineView::onTimelineControllerChanged()
{
    if (SecuredPlayer::TimelineController* controller = m_timelineController)
    {
        // The controller's own range and zoom changes also trigger relayout. The view's
        // rangeChanged is only connected here, and UniqueConnection keeps it to one connection
        // across controller changes.
        connect(controller, &SecuredPlayer::TimelineController::rangeChanged, this, &TimelineView::markDirty);
        connect(controller, &SecuredPlayer::TimelineController::zoomChanged, this, &TimelineView::markDirty);
        connect(this, &TimelineView::rangeChanged, this, &TimelineView::markDirty, Qt::UniqueConnection);
    }
    // Relayout at once, so that labels and events come from the new controller.
    markDirty();
}

// ---- Frame scheduling ----

void TimelineView::markDirty()
{
    m_dirty = true;
    update();
}

void TimelineView::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange && value.window)
    {
        // Disconnecting first keeps a single connection when the item enters the same window
        // again.
        disconnect(value.window, &QQuickWindow::afterAnimating, this, &TimelineView::onAfterAnimating);
        connect(value.window, &QQuickWindow::afterAnimating, this, &TimelineView::onAfterAnimating);
    }
    QQuickItem::itemChange(change, value);

    // The three components are made together once qmlEngine(this) returns an engine, so a non-null
    // m_tickComponent implies the other two exist; onAfterAnimating tests only it.
    if (!m_tickComponent)
    {
        if (QQmlEngine* engine = qmlEngine(this))
        {
            m_tickComponent = new QQmlComponent(engine, kTickItemUrl, QQmlComponent::PreferSynchronous, this);
            m_barComponent  = new QQmlComponent(engine, this);
            m_barComponent->setData(kBarQml, QUrl());
            m_iconComponent = new QQmlComponent(engine, this);
            m_iconComponent->setData(kIconQml, QUrl());
        }
    }
}

void TimelineView::onAfterAnimating()
{
    if (!m_dirty)
        return;
    // The flag is cleared before the readiness check, so a frame that arrives before the
    // components or the window is skipped until the next markDirty.
    m_dirty = false;
    if (!m_tickComponent || !window())
        return;
    updateTicks();
    updateEvents();
}

QQuickItem* TimelineView::createChild(QQmlComponent* component)
{
    // Created in this item's QML context. An object that is not a QQuickItem is deleted, and the
    // caller gets null.
    QObject*    object = component->create(qmlContext(this));
    auto*       item   = qobject_cast<QQuickItem*>(object);
    if (!item)
    {
        delete object;
        return nullptr;
    }
    // The QObject parent ties each item's lifetime to the view; the parent item places it in the
    // scene.
    item->setParent(this);
    item->setParentItem(this);
    return item;
}

// ---- Ticks ----

void TimelineView::updateTicks()
{
    const std::optional<int64_t> start = wholeMs(m_range.width(), std::floor);
    const std::optional<int64_t> end   = wholeMs(m_range.height(), std::ceil);
    // A non-positive, NaN or infinite resolution would make the x positions meaningless, so every
    // tick is hidden instead.
    if (!start || !end || !(m_resolution > 0) || !std::isfinite(m_resolution))
    {
        hideSpareTicks(0);
        return;
    }
    // A window far wider than its zoom level is meant for gets its intervals multiplied.
    const auto [minorMs, majorMs] = tickIntervals(m_zoom);
    // Keeps one pass to about kMaxTicksPerPass ticks. For example, a one-day window at zoom 200
    // has a minor interval of 15000 ms: 86400000 / 15000 = 5760, 5760 / 400 = 14, plus 1 gives 15.
    // That makes minor 225000 ms and 384 ticks. The major interval scales by the same factor, so
    // the ratio of labelled ticks is kept.
    const int64_t factor          = (*end > *start ? (*end - *start) / minorMs : 0) / kMaxTicksPerPass + 1;
    const int64_t minor           = minorMs * factor;
    const int64_t major           = majorMs * factor;
    const QString format          = labelFormat(m_zoom, SecuredPlayer::systemUsesTwelveHourClock());

    int i = 0;
    // Ticks fall on multiples of the minor interval in UTC milliseconds, so they stay put while
    // the window scrolls. For start 1000007 and minor 1000, the first tick is at 1000000, just
    // left of the window.
    for (int64_t t = *start - *start % minor; t <= *end; t += minor, ++i)
    {
        if (i >= m_tickItems.size())
        {
            QQuickItem* item = createChild(m_tickComponent);
            // If an item cannot be made, the pass stops here and the remaining ticks are left as
            // they are.
            if (!item)
                return;
            item->setY(kTickY);
            m_tickItems.append(item);
        }
        QQuickItem* item = m_tickItems.at(i);
        item->setVisible(true);
        item->setX((double(t) - m_range.width()) / m_resolution - 0.5);
        item->setOpacity(1);
        // Labels go only on multiples of the major interval, and only with a controller to format
        // the UTC time. Other ticks get empty text, so reused items lose their old label.
        const bool labelled = t % major == 0 && m_timelineController;
        item->setProperty("text", labelled ? m_timelineController->timeStringByUtcTime(t, format) : QString(QStringLiteral("")));
    }
    hideSpareTicks(i);
}

void TimelineView::hideSpareTicks(int from)
{
    // Each pass shows a prefix of the pool, so every item after the first transparent one is
    // already hidden and the loop can stop there. Ticks stay visible and are only made
    // transparent.
    for (int i = from; i < m_tickItems.size() && m_tickItems.at(i)->opacity() != 0; ++i)
        m_tickItems.at(i)->setOpacity(0);
}

// ---- Event bars ----

void TimelineView::updateEvents()
{
    SecuredPlayer::TimelineController* controller = m_timelineController;
    if (!controller)
        return;
    // The margin in pixels is converted to milliseconds: at a resolution of 100 ms per pixel, 25
    // pixels widen each side by 2500 ms. A non-finite resolution makes wholeMs fail, which leaves
    // no spans, so all bars are hidden.
    const std::optional<int64_t> from = wholeMs(m_range.width() - kEventMarginPx * m_resolution, std::floor);
    const std::optional<int64_t> to   = wholeMs(m_range.height() + kEventMarginPx * m_resolution, std::ceil);
    std::vector<PixelSpan>       pixelSpans;
    if (from && to)
    {
        const std::vector<SecuredPlayer::TimelineSpan> spans = controller->eventsInRange({*from, *to}, controller->filterMask());
        // window() cannot be null here, because onAfterAnimating returns before the layout without
        // one.
        pixelSpans = toPixelSpans(spans, m_resolution, window()->effectiveDevicePixelRatio());
    }
    // The spans are in pixels from the epoch; subtracting this offset makes them relative to the
    // window's start.
    const double offset = m_range.width() / m_resolution;
    const int    n      = int(pixelSpans.size());

    m_barItems.reserve(n);
    while (m_barItems.size() < n)
    {
        QQuickItem* bar = createChild(m_barComponent);
        if (!bar)
            return;
        bar->setHeight(kBarHeight);
        bar->setY(kBarY);
        m_barItems.append(bar);
    }

    int icons = 0;
    for (int k = 0; k < n; ++k)
    {
        const PixelSpan& span = pixelSpans[k];
        QQuickItem*      bar  = m_barItems.at(k);
        bar->setX(span.x0 - offset);
        bar->setWidth(span.width());
        bar->setProperty("color", eventColor(span.kind));
        bar->setVisible(true);
        bar->setOpacity(1);
        // Narrow bars take no icon. The icon index counts only bars that carry one, so the icons
        // used are a prefix of their pool.
        if (bar->width() < kIconMinBar)
            continue;
        QQuickItem* icon = iconFor(icons);
        if (!icon)
            continue;
        // The icon becomes the bar's child, so its inset position is relative to the bar and it
        // moves with it.
        icon->setParentItem(bar);
        icon->setPosition({kIconInset, kIconInset});
        icon->setOpacity(1);
        icon->setVisible(true);
        icon->setProperty("source", eventIcon(span.kind));
        icon->setProperty("sourceSize", QSize(0, 0));
        ++icons;
    }
    hideSpareBars(n);
    hideSpareIcons(icons);
}

QQuickItem* TimelineView::iconFor(int used)
{
    // Reuses the pooled icon at this index, or grows the pool by one.
    if (used < m_iconItems.size())
        return m_iconItems.at(used);
    QQuickItem* icon = createChild(m_iconComponent);
    if (!icon)
        return nullptr;
    // Drawn above its bar.
    icon->setZ(1);
    icon->setSize({kIconSize, kIconSize});
    m_iconItems.append(icon);
    return icon;
}

void TimelineView::hideSpareBars(int from)
{
    // Width is zeroed along with opacity, so a hidden bar covers no area.
    for (int i = from; i < m_barItems.size() && m_barItems.at(i)->opacity() != 0; ++i)
    {
        m_barItems.at(i)->setOpacity(0);
        m_barItems.at(i)->setWidth(0);
    }
}

void TimelineView::hideSpareIcons(int from)
{
    // Also hidden in the item sense: the hover looks up the child under the pointer, and an
    // invisible icon there must not hide the bar.
    for (int i = from; i < m_iconItems.size() && m_iconItems.at(i)->opacity() != 0; ++i)
    {
        QQuickItem* icon = m_iconItems.at(i);
        icon->setOpacity(0);
        icon->setVisible(false);
        // Returned to the view, so that a bar reused later carries no leftover icon.
        icon->setParentItem(this);
    }
}
