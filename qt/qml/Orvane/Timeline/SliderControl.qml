import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane as Orvane

// One handle of the export-range slider laid over a timeline. Dragged, it writes its time into
// the host's export store, keeps the range between the store's shortest and longest duration
// (pulling the other handle along at the longest) and asks the host to seek. Held against the
// view's edge, it scrolls the host's timeline 5 pixels every 50 ms.
//
// The host provides, reachable by name: `leftSliderControl` and `rightSliderControl` (its two
// handles), `view` (the timeline, whose width bounds the travel), `root` (with `timestamp`,
// `_timestamp`, `resolution` and `resolutionChanged`), `resolution` (milliseconds per pixel),
// `exportStore` (`exportMinDuration`, `exportMaxDuration`, `startDateTs`, `endDateTs`,
// `requestSeek(isLeft)`), a writable `isExportSliderMoving` and `setTimestamp(ms)`.
Rectangle {
    id: sliderControl

    property bool isMoving: false
    property bool isleftSlider: false
    // The longest and shortest range, in pixels.
    property var maxDuration: exportStore.exportMaxDuration / resolution
    property var minDuration: exportStore.exportMinDuration / resolution
    // How far the handles' travel stays inside the view's edges.
    property int sliderBorder: 0

    // The x at which this handle stands against the view's edge.
    readonly property real outerLimit: isleftSlider ? sliderBorder : view.width - sliderBorder - 12

    // The range between the handles' inner edges, in pixels.
    function rangeLength() {
        return rightSliderControl.x - leftSliderControl.x - 12
    }

    function shouldMoveTimeLine() {
        if (x === outerLimit)
            timeLineMover.start()
        else
            timeLineMover.stop()
    }

    function startExportSliderDragging() {
        isMoving = true
        isExportSliderMoving = true
        shouldMoveTimeLine()
    }

    function stopExportSliderDragging() {
        timeLineMover.stop()
        isMoving = false
        isExportSliderMoving = false
    }

    function storeRangeTimes() {
        exportStore.endDateTs = rightSliderControl.x * resolution + root.timestamp
        exportStore.startDateTs = (leftSliderControl.x + 12) * resolution + root.timestamp
    }

    color: ui.ds3.figure.base
    width: 12
    height: parent.height

    // Only the user's drag counts: a handle moved by code or by its partner does not react.
    onXChanged: {
        if (!isMoving || !isExportSliderMoving)
            return
        shouldMoveTimeLine()
        if (isleftSlider)
            exportStore.startDateTs = (x + 12) * resolution + root.timestamp
        else
            exportStore.endDateTs = x * resolution + root.timestamp
        if (rangeLength() >= maxDuration) {
            if (isleftSlider) {
                rightSliderControl.x = x + maxDuration + 12
                exportStore.endDateTs = exportStore.startDateTs + exportStore.exportMaxDuration
            } else {
                leftSliderControl.x = x - maxDuration - 12
                exportStore.startDateTs = exportStore.endDateTs - exportStore.exportMaxDuration
            }
        }
        exportStore.requestSeek(isleftSlider)
    }

    Image {
        anchors.centerIn: parent
        width: 4
        height: 8
        antialiasing: true
        fillMode: Image.PreserveAspectFit
        mipmap: true
        source: sliderControl.isleftSlider ? Orvane.Style.icons.leftArrow.S : Orvane.Style.icons.rightArrow.S
        sourceSize: Qt.size(32, 32)
    }

    MouseArea {
        id: sliderMouseArea

        anchors.fill: parent
        cursorShape: Qt.SplitHCursor
        drag.axis: Drag.XAxis
        drag.maximumX: sliderControl.isleftSlider ? rightSliderControl.x - 12 - sliderControl.minDuration
                                                  : view.width - sliderControl.sliderBorder - 12
        drag.minimumX: sliderControl.isleftSlider ? sliderControl.sliderBorder
                                                  : leftSliderControl.x + 12 + sliderControl.minDuration
        drag.smoothed: true
        drag.target: sliderControl

        onPressed: sliderControl.startExportSliderDragging()
        onReleased: sliderControl.stopExportSliderDragging()
        // A drag taken away (by a popup, a lost window) ends like a release: no edge scroll
        // runs on without a hand on the handle.
        onCanceled: sliderControl.stopExportSliderDragging()
    }

    // The edge scroll: the timeline moves outward by 5 pixels a tick. The other handle moves
    // outward with it, so that it keeps its time, until the range is as long as allowed; from
    // then on the whole range slides with the content.
    Timer {
        id: timeLineMover

        interval: 50
        repeat: true
        onTriggered: {
            const room = sliderControl.maxDuration - sliderControl.rangeLength()
            const shift = Math.max(0, Math.min(5, room))
            if (sliderControl.isleftSlider)
                rightSliderControl.x += shift
            else
                leftSliderControl.x -= shift
            const side = sliderControl.isleftSlider ? -1 : 1
            setTimestamp(root._timestamp + 5 * side * root.resolution)
            sliderControl.storeRangeTimes()
            exportStore.requestSeek(sliderControl.isleftSlider)
        }
    }

    Connections {
        target: root

        // After a zoom each handle returns to the pixel position of its stored time.
        function onResolutionChanged() {
            if (sliderControl.isleftSlider)
                sliderControl.x = (exportStore.startDateTs - root.timestamp) / root.resolution - 12
            else
                sliderControl.x = (exportStore.endDateTs - root.timestamp) / root.resolution
        }
    }
}
