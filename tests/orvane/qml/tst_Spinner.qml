import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane

// The busy indicator: its sizes, its turning, and the finishing sequence.
Item {
    id: testCase

    width: 200
    height: 200

    TestCase {
        name: "Spinner"
        when: windowShown

        Component {
            id: spinner

            Orvane.Spinner {}
        }

        function cleanup() {
            TestClock.release()
        }

        // Children in declaration order: spinnerItem (with the canvas and the timer), the ring
        // that fills into a disc, and the check mark.
        function partsOf(item) {
            const spinnerItem = item.children[0]
            let timer = null
            for (let i = 0; i < spinnerItem.data.length; ++i)
                if (spinnerItem.data[i].interval === 25)
                    timer = spinnerItem.data[i]
            return {
                spinnerItem: spinnerItem,
                timer: timer,
                finishCircle: item.children[1],
                checkMark: item.children[2]
            }
        }

        function test_sizes_data() {
            return [
                { tag: "default", size: undefined, pixels: 40, line: 4 },
                { tag: "S", size: ui.ds4.spinnerSize.S, pixels: 16, line: 2 },
                { tag: "M", size: ui.ds4.spinnerSize.M, pixels: 24, line: 2 },
                { tag: "L", size: ui.ds4.spinnerSize.L, pixels: 40, line: 4 },
                { tag: "XL", size: ui.ds4.spinnerSize.XL, pixels: 80, line: 4 }
            ]
        }

        function test_sizes(data) {
            const item = createTemporaryObject(spinner, testCase, data.size === undefined ? {} : { size: data.size })
            compare(item.width, data.pixels)
            compare(item.height, data.pixels)
            compare(item.borderWidth, data.line)
            compare(partsOf(item).spinnerItem.lineWidth, data.line)
        }

        function test_unknownSizeDrawsNothing() {
            ignoreWarning(/Unable to assign \[undefined\]/)
            const item = createTemporaryObject(spinner, testCase, { size: "20x20" })
            compare(item.width, 0)
            compare(item.borderWidth, 2)
        }

        // The track and the arc share one ring, the middle of their stroke 18 pixels from the
        // centre at size L: whatever the angle reached, the ring is drawn in the track's or the
        // arc's colour and its inside shows the window's white.
        function test_ringGeometry() {
            const item = createTemporaryObject(spinner, testCase, { x: 50, y: 50 })
            waitForRendering(item)
            const image = grabImage(item)
            const white = Qt.color("#ffffff")
            for (const angle of [0, 45, 90, 135, 180, 225, 270, 315]) {
                const cos = Math.cos(angle * Math.PI / 180)
                const sin = Math.sin(angle * Math.PI / 180)
                const ring = image.pixel(Math.floor(20 + 18 * cos), Math.floor(20 + 18 * sin))
                verify(ring.r < 0.8 || ring.b < 0.8, "ring at " + angle + ": " + ring)
                compare(image.pixel(Math.floor(20 + 13 * cos), Math.floor(20 + 13 * sin)), white, "inside at " + angle)
            }
            compare(item.Accessible.name, "_spinner")
        }

        // Once a second, clockwise.
        function test_turnsOnlyWhileVisible() {
            verify(TestClock.take())
            const item = createTemporaryObject(spinner, testCase)
            const spinnerItem = partsOf(item).spinnerItem
            TestClock.advance(250)
            compare(spinnerItem.rotation, 90)
            item.visible = false
            TestClock.advance(100)
            compare(spinnerItem.rotation, 90, "hidden, it stops where it is")
            item.visible = true
            compare(spinnerItem.rotation, 0, "shown again, it starts over from 0")
            TestClock.advance(100)
            compare(spinnerItem.rotation, 36)
        }

        function test_finalizeClosesFillsAndChecks() {
            verify(TestClock.take())
            const item = createTemporaryObject(spinner, testCase)
            const parts = partsOf(item)
            item.finalize()
            verify(parts.timer.running)
            for (let tick = 1; tick <= 10; ++tick) {
                compare(parts.spinnerItem.arcEnd, 270 + 9 * (tick - 1))
                verify(parts.spinnerItem.rotation !== undefined)
                parts.timer.triggered()
                if (tick === 5) {
                    item.finalize()
                    compare(parts.spinnerItem.arcEnd, 315, "a second call while closing changes nothing")
                }
            }
            compare(parts.spinnerItem.arcEnd, 360)
            verify(!parts.timer.running)
            const stoppedAt = parts.spinnerItem.rotation
            TestClock.advance(500)
            compare(parts.checkMark.scale, 1)
            compare(parts.finishCircle.border.width, 20)
            compare(parts.spinnerItem.rotation, stoppedAt, "the ring no longer turns")
        }

        function test_finalizeRunsOnAHiddenSpinner() {
            verify(TestClock.take())
            const item = createTemporaryObject(spinner, testCase, { visible: false, size: ui.ds4.spinnerSize.M })
            item.finalize()
            TestClock.advance(250 + 500)
            compare(partsOf(item).checkMark.scale, 1)
            compare(partsOf(item).finishCircle.border.width, 12)
        }

        // The arc closes in ten 25 ms steps; the ring fills in 300 ms, then the mark grows in 200.
        function test_finalizeAfterTheEndDoesNothing() {
            verify(TestClock.take())
            const item = createTemporaryObject(spinner, testCase)
            const parts = partsOf(item)
            item.finalize()
            TestClock.advance(250)
            compare(parts.spinnerItem.arcEnd, 360)
            TestClock.advance(300)
            compare(parts.finishCircle.border.width, 20)
            compare(parts.checkMark.scale, 0)
            TestClock.advance(200)
            compare(parts.checkMark.scale, 1)
            item.finalize()
            verify(!parts.timer.running, "the closing timer does not start again")
            TestClock.advance(1000)
            compare(parts.spinnerItem.arcEnd, 360)
            compare(parts.checkMark.scale, 1)
        }
    }
}
