// The timeline view's tables and pixel arithmetic: tick intervals and label formats by zoom,
// the colour and icon of each event kind, and the event bars in device pixels.
#include "TimelineView.hpp"

#include <array>
#include <cmath>

namespace
{
    // Rows are ascending by zoomBelow, an exclusive upper bound; the first row whose bound exceeds
    // the zoom is used.
    struct TickRow
    {
        double zoomBelow;
        int    minorMs;
        int    majorMs;
    };

    constexpr std::array<TickRow, 7> kTickRows = {{
        {3, 900000, 3600000},   // 15 min, labelled every hour
        {14, 600000, 1800000},  // 10 min, every 30 min
        {36, 300000, 900000},   // 5 min, every 15 min
        {168, 60000, 300000},   // 1 min, every 5 min
        {864, 15000, 60000},    // 15 s, every minute
        {3600, 3000, 15000},    // 3 s, every 15 s
        {11520, 1000, 5000},    // 1 s, every 5 s
    }};

    struct EventKind
    {
        QRgb        color;
        const char* icon;
    };

    // Indexed by event kind, so the order of the rows fixes each kind's colour and icon.
    constexpr std::array<EventKind, 8> kEventKinds = {{
        {qRgb(255, 114, 92), "qrc:/qt/qml/Orvane/graphics/icons/VideoOff-S.svg"},
        {qRgb(173, 173, 173), "qrc:/qt/qml/Orvane/graphics/icons/VideoA-S.svg"},
        {qRgb(90, 228, 170), "qrc:/qt/qml/Orvane/graphics/icons/MotionVideo-S.svg"},
        {qRgb(173, 247, 94), "qrc:/qt/qml/Orvane/graphics/icons/Vehicle-S.svg"},
        {qRgb(162, 128, 255), "qrc:/qt/qml/Orvane/graphics/icons/Pet-S.svg"},
        {qRgb(3, 169, 244), "qrc:/qt/qml/Orvane/graphics/icons/User-S.svg"},
        {qRgb(248, 223, 82), "qrc:/qt/qml/Orvane/graphics/icons/ScenarioVideo-S.svg"},
        {qRgb(93, 230, 255), "qrc:/qt/qml/Orvane/graphics/icons/BellSound-S.svg"},
    }};

    bool isKnownKind(int kind)
    {
        // Unknown kinds are drawn in white with no icon.
        return kind >= 0 && kind < int(kEventKinds.size());
    }
}

std::pair<int, int> TimelineView::tickIntervals(double zoom)
{
    for (const TickRow& row : kTickRows)
    {
        if (zoom < row.zoomBelow)
            return {row.minorMs, row.majorMs};
    }
    // A zoom of 11520 or more, or NaN, which fails every comparison, gives one-second ticks that
    // are all labelled.
    return {1000, 1000};
}

QString TimelineView::labelFormat(double zoom, bool twelveHour)
{
    // The thresholds match kTickRows. Below 3 the major interval is a whole hour, so the hour
    // alone is shown. Below 864 the majors are whole minutes. Above that, labels fall every 15 s
    // or 5 s and need seconds.
    if (zoom < 3)
        return twelveHour ? QStringLiteral("h AP") : QStringLiteral("hh");
    if (zoom < 864)
        return twelveHour ? QStringLiteral("hh:mm AP") : QStringLiteral("hh:mm");
    return twelveHour ? QStringLiteral("hh:mm:ss AP") : QStringLiteral("hh:mm:ss");
}

QColor TimelineView::eventColor(int kind)
{
    return isKnownKind(kind) ? QColor(kEventKinds[kind].color) : QColor(Qt::white);
}

QUrl TimelineView::eventIcon(int kind)
{
    return isKnownKind(kind) ? QUrl(QString::fromLatin1(kEventKinds[kind].icon), QUrl::TolerantMode) : QUrl();
}

std::vector<TimelineView::PixelSpan> TimelineView::toPixelSpans(const std::vector<SecuredPlayer::TimelineSpan>& spans, double msPerPixel,
                                                               double devicePixelRatio)
{
    std::vector<PixelSpan> result;
    // Both values are divisors below; zero gives no bars at all.
    if (devicePixelRatio == 0 || msPerPixel == 0)
        return result;
    // One device pixel in logical pixels, for example 0.5 at a ratio of 2.
    const double minWidth = 1 / devicePixelRatio;

    for (const SecuredPlayer::TimelineSpan& span : spans)
    {
        // Rounds outward to device pixels. For example, with 10 ms per pixel and a ratio of 2, a
        // span from 1234 to 1260 ms gives 123.4 * 2 = 246.8, floored to 246, so x0 = 123. The end
        // gives 126 * 2 = 252, ceiled to 252, so x1 = 126.
        const double x0 = std::floor(double(span.start) / msPerPixel * devicePixelRatio) / devicePixelRatio;
        const double x1 = std::ceil(double(span.end) / msPerPixel * devicePixelRatio) / devicePixelRatio;
        if (result.empty())
        {
            result.push_back({x0, x1, span.kind});
            continue;
        }
        PixelSpan& last = result.back();
        // A span of the same kind that touches or overlaps the last bar extends it; a span that
        // starts at or after the last bar's end becomes a bar of its own.
        if (last.kind == span.kind && last.x1 >= x0)
            last.x1 = x1;
        else if (x0 >= last.x1)
            result.push_back({x0, x1, span.kind});
        else if (last.kind > span.kind)
        {
            // The shared device pixel stays with the higher kind before it.
            if (x1 - x0 > minWidth)
                result.push_back({x0 + minWidth, x1, span.kind});
        }
        else if (last.x1 - last.x0 > minWidth)
        {
            // The new kind is higher here, so the last bar gives up its final device pixel to it.
            last.x1 -= minWidth;
            result.push_back({x0, x1, span.kind});
        }
        else if (result.size() >= 2 && result[result.size() - 2].kind == span.kind && result[result.size() - 2].x1 >= x0)
        {
            // A one-pixel sliver between two stretches of this kind disappears.
            result[result.size() - 2].x1 = x1;
            // The last bar was only a device pixel wide; it is dropped, and the bar before it is
            // joined with this span.
            result.pop_back();
        }
        else
            last = {x0, x1, span.kind};
    }
    return result;
}
