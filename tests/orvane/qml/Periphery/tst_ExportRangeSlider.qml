import QtQuick
import QtTest
import OrvaneTests
import Orvane.Timeline as OrvaneTimeline

// The export-range slider on a small host timeline of its own: the names the handles read
// (`root`, `view`, `resolution`, `exportStore`, `isExportSliderMoving`, `setTimestamp`, the two
// handles) are this file's. 100 ms a pixel: the range is 20 to 300 px (2 s to 30 s).
Item {
    id: root

    property real _timestamp: 1000000
    property bool isExportSliderMoving: false
    property real resolution: 100
    property real timestamp: _timestamp

    function setTimestamp(ms) {
        _timestamp = ms
    }

    width: 700
    height: 200

    QtObject {
        id: exportStore

        property real endDateTs: 0
        property real exportMaxDuration: 30000
        property real exportMinDuration: 2000
        property var seeks: []
        property real startDateTs: 0

        function requestSeek(isLeft) {
            seeks.push(isLeft)
        }
    }

    Item {
        id: view

        x: 50
        y: 50
        width: 600
        height: 40

        OrvaneTimeline.SliderControl {
            id: leftSliderControl

            isleftSlider: true
        }

        OrvaneTimeline.SliderBody {
            id: sliderBody
        }

        OrvaneTimeline.SliderControl {
            id: rightSliderControl
        }
    }

    TestCase {
        name: "ExportRangeSlider"
        when: windowShown

        function init() {
            root._timestamp = 1000000
            root.resolution = 100
            leftSliderControl.sliderBorder = 0
            rightSliderControl.sliderBorder = 0
            place(100, 300)
            exportStore.startDateTs = 0
            exportStore.endDateTs = 0
            exportStore.seeks = []
            verify(TestClock.take())
        }

        function cleanup() {
            TestClock.release()
            // A check that failed during a drag leaves no handle moving into the next test.
            leftSliderControl.stopExportSliderDragging()
            rightSliderControl.stopExportSliderDragging()
        }

        function place(leftX, rightX) {
            leftSliderControl.x = leftX
            rightSliderControl.x = rightX
        }

        function rangeLength() {
            return rightSliderControl.x - leftSliderControl.x - 12
        }

        // Presses the handle, crosses the drag threshold and returns the pointer's x in the view.
        function grab(handle, direction) {
            const x = handle.x + 6
            mousePress(view, x, 20)
            mouseMove(view, x + direction * 20, 20)
            return x + direction * 20
        }

        function test_handlesAndBody() {
            compare(leftSliderControl.width, 12)
            compare(leftSliderControl.height, 40)
            compare(leftSliderControl.color, Qt.color("#dbdbdb"))
            compare(leftSliderControl.maxDuration, 300)
            compare(leftSliderControl.minDuration, 20)
            compare(sliderBody.x, 112)
            compare(sliderBody.width, 188)
            compare(sliderBody.height, 40)
            place(150, 250)
            compare(sliderBody.x, 162)
            compare(sliderBody.width, 88)
            compare(sliderBody.z, 1)
        }

        function test_dragWritesTheStoreAndSeeks_data() {
            return [
                { tag: "left handle", handle: "left", by: -30 },
                { tag: "right handle", handle: "right", by: 40 }
            ]
        }

        function test_dragWritesTheStoreAndSeeks(data) {
            const handle = data.handle === "left" ? leftSliderControl : rightSliderControl
            const pointer = grab(handle, Math.sign(data.by))
            verify(handle.isMoving)
            verify(root.isExportSliderMoving)
            const from = handle.x
            mouseMove(view, pointer + data.by, 20)
            compare(handle.x, from + data.by)
            if (data.handle === "left")
                compare(exportStore.startDateTs, (handle.x + 12) * 100 + 1000000)
            else
                compare(exportStore.endDateTs, handle.x * 100 + 1000000)
            compare(exportStore.seeks[exportStore.seeks.length - 1], data.handle === "left")
            mouseRelease(view, pointer + data.by, 20)
            verify(!handle.isMoving)
            verify(!root.isExportSliderMoving)
        }

        // At the longest range the dragged handle pulls the other along, exactly.
        function test_longestRangePullsTheOtherHandle() {
            place(100, 390)
            const pointer = grab(rightSliderControl, 1)
            mouseMove(view, pointer + 60, 20)
            verify(rightSliderControl.x > 402)
            compare(leftSliderControl.x, rightSliderControl.x - 300 - 12)
            compare(exportStore.startDateTs, exportStore.endDateTs - 30000)
            mouseRelease(view, pointer + 60, 20)
        }

        function test_shortestRangeStopsTheHandle() {
            const pointer = grab(leftSliderControl, 1)
            mouseMove(view, pointer + 400, 20)
            compare(leftSliderControl.x, 300 - 12 - 20)
            compare(rangeLength(), 20)
            mouseRelease(view, pointer + 400, 20)
        }

        function test_handleMovedByCodeWritesNothing() {
            place(120, 280)
            compare(exportStore.startDateTs, 0)
            compare(exportStore.endDateTs, 0)
            compare(exportStore.seeks.length, 0)
        }

        // Held at the left edge: the range grows by 5 px a tick (50 ms), the right handle keeping
        // its time, up to the longest range; then the whole range slides to earlier times.
        function test_edgeScroll() {
            place(0, 297)
            const rightTime = 297 * 100 + 1000000
            leftSliderControl.startExportSliderDragging()
            TestClock.advance(49)
            compare(rangeLength(), 285, "no step before the first tick")
            for (let tick = 1; tick <= 3; ++tick) {
                TestClock.advance(tick === 1 ? 1 : 50)
                compare(rangeLength(), 285 + 5 * tick)
                compare(exportStore.endDateTs, rightTime, "the right handle keeps its time")
            }
            compare(rightSliderControl.x, 312)
            const atLongest = exportStore.startDateTs
            TestClock.advance(100)
            compare(exportStore.startDateTs, atLongest - 1000, "two ticks slide the range 10 px earlier")
            compare(exportStore.endDateTs, rightTime - 1000)
            compare(rangeLength(), 300)
            compare(exportStore.endDateTs - exportStore.startDateTs, 300 * 100)
            compare(exportStore.seeks[0], true)
            leftSliderControl.stopExportSliderDragging()
            const stopped = root._timestamp
            TestClock.advance(150)
            compare(root._timestamp, stopped)
            verify(!root.isExportSliderMoving)
        }

        function test_edgeScrollTowardsLaterTimes() {
            rightSliderControl.sliderBorder = 10
            place(400, 600 - 10 - 12)
            rightSliderControl.startExportSliderDragging()
            TestClock.advance(100)
            compare(root._timestamp, 1000000 + 2 * 500)
            rightSliderControl.stopExportSliderDragging()
            compare(leftSliderControl.x, 400 - 2 * 5, "the left handle keeps its time")
        }

        // Leaving the edge by a fraction of a pixel stops the scroll.
        function test_leavingTheEdgeStopsTheScroll() {
            place(0, 200)
            leftSliderControl.startExportSliderDragging()
            TestClock.advance(50)
            compare(root._timestamp, 1000000 - 500)
            leftSliderControl.x = 0.5
            TestClock.advance(150)
            compare(root._timestamp, 1000000 - 500)
            leftSliderControl.stopExportSliderDragging()
        }

        function test_pressAtTheEdgeScrollsAtOnceAndReleaseStops() {
            place(0, 200)
            mousePress(view, 6, 20)
            verify(leftSliderControl.isMoving)
            TestClock.advance(50)
            compare(root._timestamp, 1000000 - 500, "the first tick without a move")
            mouseRelease(view, 6, 20)
            TestClock.advance(150)
            compare(root._timestamp, 1000000 - 500)
        }

        // A drag taken away ends like a release: no edge scroll runs on without a hand on it.
        function test_cancelledDragStopsTheScroll() {
            place(0, 200)
            mousePress(view, 6, 20)
            TestClock.advance(50)
            compare(root._timestamp, 1000000 - 500)
            leftSliderControl.visible = false
            verify(!root.isExportSliderMoving)
            verify(!leftSliderControl.isMoving)
            TestClock.advance(150)
            compare(root._timestamp, 1000000 - 500)
            leftSliderControl.visible = true
            mouseRelease(view, 6, 20)
        }

        function test_zoomReplacesTheHandles() {
            exportStore.startDateTs = 1000000 + 112 * 100
            exportStore.endDateTs = 1000000 + 300 * 100
            root.resolution = 50
            compare(leftSliderControl.x, 112 * 2 - 12)
            compare(rightSliderControl.x, 600)
        }
    }
}
