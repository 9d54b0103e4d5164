#pragma once

#include "TimelineController.hpp"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

class QQmlComponent;

// Lays out the timeline's window of time: tick items with time labels along its lower part (from
// the component library's TimelineItem) and one coloured bar per event span along its upper part,
// with the kind's icon on bars wide enough. It draws nothing itself. Its children are pooled:
// made on demand, reused, and hidden when a pass does not need them. Changes only mark it dirty;
// it lays out at most once per frame, after the window has advanced its animations.
class TimelineView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SecuredPlayer::TimelineController* timelineController READ timelineController WRITE setTimelineController
                   NOTIFY timelineControllerChanged)
    Q_PROPERTY(QSizeF range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)

public:
    // One event bar in logical pixels counted from the UTC epoch, on device-pixel boundaries.
    struct PixelSpan
    {
        double x0   = 0;
        double x1   = 0;
        int    kind = 0;

        double width() const { return x1 > x0 ? x1 - x0 : 0; }
        bool   operator==(const PixelSpan& other) const { return x0 == other.x0 && x1 == other.x1 && kind == other.kind; }
    };

    explicit TimelineView(QQuickItem* parent = nullptr);
    ~TimelineView() override;

    SecuredPlayer::TimelineController* timelineController() const { return m_timelineController; }
    void                               setTimelineController(SecuredPlayer::TimelineController* controller);
    QSizeF                             range() const { return m_range; }
    void                               setRange(const QSizeF& range);
    double                             resolution() const { return m_resolution; }
    void                               setResolution(double resolution);
    double                             zoom() const { return m_zoom; }
    void                               setZoom(double zoom);

    // (minor, major) tick intervals in milliseconds for a zoom; labels go on major ticks.
    static std::pair<int, int> tickIntervals(double zoom);
    static QString             labelFormat(double zoom, bool twelveHour);
    static QColor              eventColor(int kind);
    static QUrl                eventIcon(int kind);
    // Bars of the spans (ascending, not overlapping), widened to whole device pixels. Spans of
    // one kind that meet within a device pixel become one bar; where two kinds share a device
    // pixel, the higher kind keeps it.
    static std::vector<PixelSpan> toPixelSpans(const std::vector<SecuredPlayer::TimelineSpan>& spans, double msPerPixel,
                                               double devicePixelRatio);

signals:
    void timelineControllerChanged(SecuredPlayer::TimelineController* value);
    void rangeChanged(QSizeF value);
    void resolutionChanged(double value);
    void zoomChanged(double value);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void         markDirty();
    void         onAfterAnimating();
    void         onTimelineControllerChanged();
    void         updateTicks();
    void         updateEvents();
    QQuickItem*  createChild(QQmlComponent* component);
    QQuickItem*  iconFor(int used);
    void         hideSpareTicks(int from);
    void         hideSpareBars(int from);
    void         hideSpareIcons(int from);

    QPointer<SecuredPlayer::TimelineController> m_timelineController;
    QSizeF                                      m_range;
    double                                      m_resolution = 0;
    double                                      m_zoom       = 0;
    QQmlComponent*                              m_tickComponent = nullptr;
    // Bars and icons are plain Qt Quick rectangles and images, made from components of their own.
    QQmlComponent*                              m_barComponent  = nullptr;
    QQmlComponent*                              m_iconComponent = nullptr;
    QList<QQuickItem*>                          m_tickItems;
    QList<QQuickItem*>                          m_barItems;
    QList<QQuickItem*>                          m_iconItems;
    bool                                        m_dirty = true;
};
