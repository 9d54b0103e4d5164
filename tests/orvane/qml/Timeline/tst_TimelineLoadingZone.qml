import QtQuick
import QtTest
import OrvaneTests
import Orvane.Timeline as OrvaneTimeline

// The loading zone: the phase of its hatching, its highlight, and a sweep that runs only while
// someone can see it.
Item {
    id: testCase

    width: 400
    height: 200

    Component {
        id: zone

        OrvaneTimeline.TimelineLoadingZone {
            width: 200
            height: 24
        }
    }

    TestCase {
        name: "TimelineLoadingZone"
        when: windowShown

        function cleanup() {
            TestClock.release()
        }

        function handleOf(item) {
            return item.children[1]
        }

        // The columns of pixel row `row` that carry a hatching line, modulo 4: the hatch colour
        // is lighter than the band.
        function hatchColumns(item, row) {
            waitForRendering(item)
            const picture = grabImage(item)
            const columns = []
            for (let x = 20; x < 28; ++x) {
                if (picture.red(x, row) > 0x40)
                    columns.push(x % 4)
            }
            return columns
        }

        function test_hatchingPhaseFollowsContentX_data() {
            // Pixel row 11 is centred 11.5 below the top: a line whose top end lies at t
            // crosses it in the column t - 12, which is t modulo 4.
            return [
                { tag: "contentX 0", contentX: 0, height: 24, row: 11, column: 0 },
                { tag: "contentX 1", contentX: 1, height: 24, row: 11, column: 3 },
                { tag: "contentX -1", contentX: -1, height: 24, row: 11, column: 1 },
                { tag: "band 10 high", contentX: 0, height: 10, row: 1, column: 0 }
            ]
        }

        function test_hatchingPhaseFollowsContentX(data) {
            const item = createTemporaryObject(zone, testCase, { contentX: data.contentX, animate: false })
            item.height = data.height
            const columns = hatchColumns(item, data.row)
            compare(columns, [data.column, data.column])
        }

        function test_movingTheZoneKeepsThePhase() {
            const item = createTemporaryObject(zone, testCase, { contentX: 1, animate: false })
            item.x = 37
            compare(hatchColumns(item, 11), [3, 3])
        }

        function test_bandColours() {
            const item = createTemporaryObject(zone, testCase, { animate: false })
            waitForRendering(item)
            const picture = grabImage(item)
            compare(picture.pixel(0, 0), Qt.color("#262626"))
            compare(picture.pixel(199, 23), Qt.color("#262626"))
            compare(picture.pixel(2, 11).toString(), Qt.color("#262626").toString())
        }

        // The sweep moves at about 200 px a second, easing in and out.
        function test_highlightSweepsAndWraps() {
            verify(TestClock.take())
            const item = createTemporaryObject(zone, testCase, { width: 0 })
            const handle = handleOf(item)
            verify(!handle.visible, "a zone of width 0 shows no highlight")
            item.width = 60
            verify(handle.visible)
            compare(handle.width, 24)
            compare(handle.height, 24)
            verify(TestClock.advanceUntil(() => handle.x > 30, 2000) >= 0, "it sweeps to the right")
            verify(TestClock.advanceUntil(() => handle.x < 0, 2000) >= 0, "it re-enters from the left")
            verify(TestClock.advanceUntil(() => handle.x > 30, 2000) >= 0, "and sweeps again")
        }

        function test_narrowingBehindTheHighlightWrapsIt() {
            verify(TestClock.take())
            const item = createTemporaryObject(zone, testCase)
            const handle = handleOf(item)
            item.width = 300
            verify(TestClock.advanceUntil(() => handle.x > 100, 2000) >= 0)
            item.width = 50
            verify(TestClock.advanceUntil(() => handle.x < 0, 500) >= 0)
        }

        // The sweep costs a frame every vsync: it stops while nobody sees it.
        function test_sweepRunsOnlyWhileShownAndAnimating_data() {
            return [
                { tag: "animate false", properties: { animate: false } },
                { tag: "hidden", properties: { visible: false } }
            ]
        }

        function test_sweepRunsOnlyWhileShownAndAnimating(data) {
            verify(TestClock.take())
            const item = createTemporaryObject(zone, testCase, data.properties)
            const handle = handleOf(item)
            item.width = 60
            verify(!handle.visible)
            TestClock.advance(300)
            compare(handle.x, -24)

            item.animate = true
            item.visible = true
            verify(TestClock.advanceUntil(() => handle.x > 0, 1000) >= 0)
            item.visible = false
            compare(handle.x, -24, "hidden, the highlight is parked")
            TestClock.advance(1000)
            compare(handle.x, -24)
        }
    }
}
