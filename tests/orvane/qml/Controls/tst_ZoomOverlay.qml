import QtQuick
import QtTest
import Orvane.Controls as OrvaneControls
import "Find.js" as Find

// The digital zoom laid over a 1000 x 500 view as the player lays it: over its click-to-play
// area, applying its matrix to the magnified item, which is also the minimap's source.
Item {
    id: testCase

    width: 1000
    height: 500

    TestCase {
        name: "ZoomOverlay"
        when: windowShown

        Component {
            id: viewHost

            MouseArea {
                id: clickToPlay

                property alias overlay: zoomOverlay
                property alias video: video
                property int clicksBeneath: 0
                property int doubleClicksBeneath: 0
                property int inputEvents: 0
                property int wheelsBeneath: 0

                width: 1000
                height: 500
                onClicked: clicksBeneath += 1
                onDoubleClicked: doubleClicksBeneath += 1
                onWheel: wheelsBeneath += 1

                Rectangle {
                    id: video

                    width: parent.width
                    height: parent.height
                    color: "steelblue"
                    transform: Matrix4x4 { matrix: zoomOverlay.getMatrix() }
                }

                OrvaneControls.ZoomOverlay {
                    id: zoomOverlay

                    hoverEnabled: false
                    previewSource: video
                    onInputEvent: clickToPlay.inputEvents += 1
                }
            }
        }

        function preview(view) {
            return Find.findAll(view.overlay, item => item.fillColor !== undefined)[0]
        }

        function viewport(view) {
            return Find.findAll(preview(view), item => item.borderWidth !== undefined)[0]
        }

        function zoomedTo(scale, dx, dy) {
            const view = createTemporaryObject(viewHost, testCase)
            view.overlay.scale = scale
            view.overlay.deltaXY = Qt.point(dx, dy)
            return view
        }

        function test_ctrlClickZoomsInAboutThePointer() {
            const view = createTemporaryObject(viewHost, testCase)
            verify(!preview(view).visible)
            mouseClick(view.overlay, 500, 250, Qt.LeftButton, Qt.ControlModifier)

            fuzzyCompare(view.overlay.scale, 11 / 3, 1e-9)
            fuzzyCompare(view.overlay.deltaXY.x, -1333.333, 0.001)
            fuzzyCompare(view.overlay.deltaXY.y, -666.667, 0.001)
            const underPointer = view.video.mapToItem(view, 500, 250)
            fuzzyCompare(underPointer.x, 500, 1e-3)
            fuzzyCompare(underPointer.y, 250, 1e-3)
            compare(view.inputEvents, 1)
            compare(view.clicksBeneath, 0)

            verify(preview(view).visible)
            const zone = viewport(view)
            fuzzyCompare(zone.width, 40.909, 0.001)
            fuzzyCompare(zone.height, 26.727, 0.001)
            fuzzyCompare(zone.x, (150 - zone.width) / 2, 1e-6)
            fuzzyCompare(zone.y, (98 - zone.height) / 2, 1e-6)
        }

        function test_ctrlClickSteps_data() {
            return [
                { tag: "in from 1", start: 1, button: Qt.LeftButton, steps: [11 / 3, 19 / 3, 8, 8] },
                { tag: "out from 8", start: 8, button: Qt.RightButton, steps: [16 / 3, 8 / 3, 1, 1] }
            ]
        }

        function test_ctrlClickSteps(data) {
            const view = zoomedTo(data.start, 0, 0)
            for (let i = 0; i < data.steps.length; ++i) {
                mouseClick(view.overlay, 0, 0, data.button, Qt.ControlModifier)
                fuzzyCompare(view.overlay.scale, data.steps[i], 1e-9)
            }
            compare(view.inputEvents, data.steps.length, "every step is input, also at a bound")
            compare(view.overlay.deltaXY, Qt.point(0, 0))
        }

        function test_ctrlWheelZoomsBySignOnly_data() {
            return [
                { tag: "notch up", start: 1, delta: 120, scale: 1.2 },
                { tag: "notch down to the bound", start: 1.2, delta: -120, scale: 1 },
                { tag: "touch pad", start: 1, delta: 15, scale: 1.2 },
                { tag: "no angle", start: 2, delta: 0, scale: 2 }
            ]
        }

        function test_ctrlWheelZoomsBySignOnly(data) {
            const view = zoomedTo(data.start, 0, 0)
            mouseWheel(view.overlay, 300, 200, 0, data.delta, Qt.NoButton, Qt.ControlModifier)
            fuzzyCompare(view.overlay.scale, data.scale, 1e-9)
            compare(view.inputEvents, 1)
            compare(view.wheelsBeneath, 0)
        }

        function test_wheelNotchesBetweenTheBounds() {
            const view = createTemporaryObject(viewHost, testCase)
            for (let i = 0; i < 11; ++i)
                mouseWheel(view.overlay, 300, 200, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(view.overlay.scale < 8)
            mouseWheel(view.overlay, 300, 200, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(view.overlay.scale, 8)
            for (let i = 0; i < 9; ++i)
                mouseWheel(view.overlay, 300, 200, 0, -120, Qt.NoButton, Qt.ControlModifier)
            verify(view.overlay.scale > 1)
            mouseWheel(view.overlay, 300, 200, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(view.overlay.scale, 1)
            compare(view.overlay.deltaXY, Qt.point(0, 0))
        }

        function test_plainWheelMovesNothingAndStaysWithTheOverlay() {
            const view = zoomedTo(2, -100, -100)
            mouseWheel(view.overlay, 300, 200, 0, -120)
            compare(view.overlay.scale, 2)
            compare(view.overlay.deltaXY, Qt.point(-100, -100))
            compare(view.inputEvents, 1)
            compare(view.wheelsBeneath, 0)
        }

        // Pixel deltas come from touch pads, which the test events cannot carry.
        function test_pixelScrollPansWithinBounds() {
            const view = zoomedTo(2, 0, 0)
            const scroll = (x, y) => view.overlay.handleWheel({ x: 10, y: 10, angleDelta: Qt.point(0, 0),
                                                                pixelDelta: Qt.point(x, y), modifiers: Qt.NoModifier })
            scroll(30, 20)
            compare(view.overlay.deltaXY, Qt.point(0, 0))
            scroll(-30, -20)
            compare(view.overlay.deltaXY, Qt.point(-30, -20))
            scroll(-5000, -5000)
            compare(view.overlay.deltaXY, Qt.point(-1000, -500))
            compare(view.inputEvents, 3)
        }

        // Each drag starts at (950, 490) and moves through the given points.
        function test_dragPansWithinBounds_data() {
            return [
                { tag: "towards the origin", button: Qt.LeftButton, path: [[1000, 520]], result: Qt.point(0, 0) },
                { tag: "away", button: Qt.LeftButton, path: [[900, 460]], result: Qt.point(-50, -30) },
                { tag: "right button", button: Qt.RightButton, path: [[900, 460]], result: Qt.point(-50, -30) },
                { tag: "far", button: Qt.LeftButton, path: [[500, 250], [0, 0], [-200, -100]],
                  result: Qt.point(-1000, -500) }
            ]
        }

        function test_dragPansWithinBounds(data) {
            const view = zoomedTo(2, 0, 0)
            const overlay = view.overlay
            mousePress(overlay, 950, 490, data.button)
            for (const point of data.path)
                mouseMove(overlay, point[0], point[1], -1, data.button)
            const end = data.path[data.path.length - 1]
            mouseRelease(overlay, end[0], end[1], data.button)
            compare(overlay.deltaXY, data.result)
            verify(overlay.aDrag)
            compare(view.clicksBeneath, 0, "a click that ends a drag is consumed")
            compare(overlay.scale, 2)
        }

        function test_clicksWithoutMovementReachTheAreaBeneath() {
            const view = createTemporaryObject(viewHost, testCase)
            mousePress(view.overlay, 100, 100)
            mouseMove(view.overlay, 120, 100, -1, Qt.LeftButton)
            mouseRelease(view.overlay, 120, 100)
            compare(view.overlay.deltaXY, Qt.point(0, 0), "nothing pans at scale 1")
            compare(view.clicksBeneath, 0, "the drag's click is consumed")

            mouseClick(view.overlay, 100, 100)
            compare(view.clicksBeneath, 1)
            mouseClick(view.overlay, 100, 100, Qt.RightButton)
            compare(view.inputEvents, 1, "only the move was input")

            mouseDoubleClickSequence(view.overlay, 200, 200)
            compare(view.doubleClicksBeneath, 1)
            mouseDoubleClickSequence(view.overlay, 200, 200, Qt.LeftButton, Qt.ControlModifier)
            compare(view.doubleClicksBeneath, 1, "a Ctrl double-click stays with the overlay")
        }

        function test_hoverWithoutAButtonMovesNothing() {
            const view = zoomedTo(2, -100, -100)
            view.overlay.hoverEnabled = true
            mouseMove(view.overlay, 300, 300)
            mouseMove(view.overlay, 200, 200)
            compare(view.overlay.deltaXY, Qt.point(-100, -100))
            compare(view.inputEvents, 0)
        }

        function test_ctrlDragPansAndZoomsAtTheRelease() {
            const view = zoomedTo(2, 0, 0)
            mousePress(view.overlay, 500, 250, Qt.LeftButton, Qt.ControlModifier)
            mouseMove(view.overlay, 400, 200, -1, Qt.LeftButton, Qt.ControlModifier)
            const panned = Qt.point(view.overlay.deltaXY.x, view.overlay.deltaXY.y)
            compare(panned, Qt.point(-100, -50))
            mouseRelease(view.overlay, 400, 200, Qt.LeftButton, Qt.ControlModifier)
            fuzzyCompare(view.overlay.scale, 2 + 8 / 3, 1e-9)
            const underPointer = view.video.mapToItem(view, (400 - panned.x) / 2, (200 - panned.y) / 2)
            fuzzyCompare(underPointer.x, 400, 1e-3)
            fuzzyCompare(underPointer.y, 200, 1e-3)
        }

        function test_previewClickResets() {
            const view = zoomedTo(4, -300, -200)
            const minimap = preview(view)
            verify(minimap.visible)
            compare(minimap.x, 1000 - 24 - 150)
            compare(minimap.y, 0)
            compare(minimap.previewSource, view.video)

            mouseClick(minimap, 75, 49, Qt.RightButton, Qt.ControlModifier)
            fuzzyCompare(view.overlay.scale, 4 - 8 / 3, 1e-9)
            compare(view.inputEvents, 1, "a Ctrl+right click on the minimap zooms like elsewhere")

            mouseClick(minimap, 75, 49)
            compare(view.overlay.scale, 1)
            compare(view.overlay.deltaXY, Qt.point(0, 0))
            verify(!minimap.visible)
            compare(view.inputEvents, 1)
            compare(view.clicksBeneath, 0)
        }

        function test_previewFollowsTheViewAndItsSwitch() {
            const view = zoomedTo(8, -7000, -3500)
            const zone = viewport(view)
            compare(zone.width, 18.75)
            compare(zone.height, 12.25)
            compare(zone.x, 150 - 18.75)
            compare(zone.y, 98 - 12.25)
            view.overlay.topMargin = 40
            compare(preview(view).y, 40)

            view.overlay.isPreviewVisible = false
            verify(!preview(view).visible)
            mouseClick(view.overlay, 10, 10, Qt.LeftButton, Qt.ControlModifier)
            compare(view.overlay.scale, 8)
            verify(!preview(view).visible)
        }

        function test_previewOfANonItemIsEmpty() {
            const view = zoomedTo(2, 0, 0)
            const thumbnail = () => Find.findAll(preview(view), item => item.sourceItem !== undefined)[0]
            compare(thumbnail().sourceItem, view.video)
            compare(thumbnail().width, 148)
            compare(thumbnail().height, 96)
            view.overlay.previewSource = "not an item"
            compare(thumbnail().sourceItem, null)
            verify(viewport(view).visible)
        }

        function test_pinchZoomsAboutItsCentreAndStopsAtOne() {
            const view = createTemporaryObject(viewHost, testCase)
            const overlay = view.overlay
            const touch = touchEvent(overlay)
            // Touch moves reach the items once a frame: each step waits for the change it makes.
            const step = (x0, x1, changed) => {
                touch.move(0, overlay, x0, 250).move(1, overlay, x1, 250).commit()
                tryVerify(changed, 5000, "the move of the fingers to " + x0 + " and " + x1 + " arrived")
            }
            touch.press(0, overlay, 450, 250).press(1, overlay, 550, 250).commit()
            step(400, 600, () => view.inputEvents > 0) // the pinch starts 200 px apart
            compare(view.inputEvents, 1)
            step(200, 800, () => Math.abs(overlay.scale - 3) < 1e-9)
            fuzzyCompare(overlay.scale, 3, 1e-9)
            const centre = view.video.mapToItem(view, 500, 250)
            fuzzyCompare(centre.x, 500, 1e-3)
            fuzzyCompare(centre.y, 250, 1e-3)
            verify(view.inputEvents >= 2)

            step(480, 520, () => overlay.scale === 1)
            compare(overlay.deltaXY, Qt.point(0, 0))
            verify(!preview(view).visible)
            // Releases, unlike moves, are delivered at once.
            touch.release(0, overlay, 480, 250).release(1, overlay, 520, 250).commit()
        }

        // The size is part of the bounds: a smaller overlay must not show past the item's edge.
        function test_resizeKeepsTheOffsetsInBounds() {
            const view = zoomedTo(2, -1000, -500)
            view.width = 600
            compare(view.overlay.deltaXY, Qt.point(-600, -500))
            view.height = 300
            compare(view.overlay.scale, 2)
            compare(view.overlay.deltaXY, Qt.point(-600, -300))
            view.width = 1000
            compare(view.overlay.deltaXY, Qt.point(-600, -300), "growing keeps the view where it was")
        }

        function test_invalidScalesGiveNoNaN_data() {
            return [
                { tag: "zero previous scale", previous: 0, next: 2, scale: 2 },
                { tag: "NaN previous scale", previous: NaN, next: 3, scale: 3 },
                { tag: "NaN new scale", previous: 2, next: NaN, scale: 2 },
                { tag: "infinite new scale", previous: 2, next: Infinity, scale: 2 }
            ]
        }

        function test_invalidScalesGiveNoNaN(data) {
            const view = zoomedTo(2, -200, -100)
            view.overlay.scale = data.previous
            view.overlay.zoom(500, 250, data.next)
            compare(view.overlay.scale, data.scale)
            verify(isFinite(view.overlay.deltaXY.x) && isFinite(view.overlay.deltaXY.y))
            verify(view.overlay.deltaXY.x <= 0 && view.overlay.deltaXY.x >= 1000 * (1 - data.scale))
            verify(view.overlay.deltaXY.y <= 0 && view.overlay.deltaXY.y >= 500 * (1 - data.scale))
        }

        function test_matrixAndReset() {
            const view = zoomedTo(3, -40, -20)
            const m = view.overlay.getMatrix()
            compare([m.m11, m.m12, m.m13, m.m14, m.m21, m.m22, m.m23, m.m24], [3, 0, 0, -40, 0, 3, 0, -20])
            compare([m.m31, m.m32, m.m33, m.m34, m.m41, m.m42, m.m43, m.m44], [0, 0, 1, 0, 0, 0, 0, 1])
            compare(view.overlay.cursorShape, Qt.ArrowCursor)
            view.overlay.simpleZoom(20)
            compare(view.overlay.scale, 8)
            view.overlay.resetZoom()
            compare(view.overlay.scale, 1)
            compare(view.overlay.deltaXY, Qt.point(0, 0))
        }
    }
}
