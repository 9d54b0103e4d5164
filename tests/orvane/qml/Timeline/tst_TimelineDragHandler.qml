import QtQuick
import QtTest
import Orvane.Timeline as OrvaneTimeline

// The timeline's input layer: drags become pixel amounts, and presses that do not pass the
// drag threshold stay clicks of its mouse area.
Item {
    id: testCase

    width: 1000
    height: 200

    Component {
        id: strip

        Item {
            property alias dragLayer: dragLayer
            property alias beneath: beneath
            property var amounts: []
            property var clicks: []

            width: 300
            height: 60

            MouseArea {
                id: beneath

                property int rightClicks: 0

                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: rightClicks++
            }

            OrvaneTimeline.TimelineDragHandler {
                id: dragLayer

                onDragAmount: value => amounts.push(value)
                mouseArea.onClicked: mouse => clicks.push(mouse.button)
            }
        }
    }

    TestCase {
        name: "TimelineDragHandler"
        when: windowShown

        function sum(values) {
            return values.reduce((total, value) => total + value, 0)
        }

        // Presses at (x, 20), moves through `points` and releases at the last one.
        function drag(holder, x, points, button) {
            const area = holder.dragLayer.mouseArea
            mousePress(area, x, 20, button)
            for (const point of points)
                mouseMove(area, point[0], point[1], 10, button)
            const last = points[points.length - 1]
            mouseRelease(area, last[0], last[1], button)
        }

        function steps(fromX, fromY, toX, toY, count) {
            const points = []
            for (let i = 1; i <= count; ++i)
                points.push([fromX + (toX - fromX) * i / count, fromY + (toY - fromY) * i / count])
            return points
        }

        function test_geometry() {
            const holder = createTemporaryObject(strip, testCase)
            compare(holder.dragLayer.width, 900)
            compare(holder.dragLayer.y, 8)
            compare(holder.dragLayer.height, 55)
            mouseClick(holder.dragLayer.mouseArea, 850, 20)
            compare(holder.clicks, [Qt.LeftButton], "the layer takes presses far beyond its parent")
        }

        function test_dragReportsTheNegatedHorizontalDistance() {
            const holder = createTemporaryObject(strip, testCase)
            const area = holder.dragLayer.mouseArea
            mousePress(area, 100, 20)
            for (const point of steps(100, 20, 140, 24, 8))
                mouseMove(area, point[0], point[1], 10, Qt.LeftButton)
            verify(holder.dragLayer.dragActive)
            compare(area.cursorShape, Qt.ClosedHandCursor)
            compare(sum(holder.amounts), -40, "the first amount includes the way below the threshold")
            mouseRelease(area, 140, 24)
            verify(!holder.dragLayer.dragActive)
            compare(area.cursorShape, Qt.ArrowCursor)
            compare(holder.clicks, [], "a drag is no click")
        }

        function test_dragBackToTheStartSumsToZero() {
            const holder = createTemporaryObject(strip, testCase)
            drag(holder, 100, steps(100, 20, 160, 20, 6).concat(steps(160, 20, 100, 20, 6)), Qt.LeftButton)
            verify(holder.amounts.length > 1)
            compare(sum(holder.amounts), 0)
        }

        function test_verticalDragActivatesWithZeroAmounts() {
            const holder = createTemporaryObject(strip, testCase)
            const area = holder.dragLayer.mouseArea
            mousePress(area, 100, 5)
            for (const point of steps(100, 5, 100, 45, 8))
                mouseMove(area, point[0], point[1], 10, Qt.LeftButton)
            verify(holder.dragLayer.dragActive)
            mouseRelease(area, 100, 45)
            verify(holder.amounts.every(value => value === 0))
            compare(holder.clicks, [])
        }

        function test_disabledDragHandlerLeavesAClick() {
            const holder = createTemporaryObject(strip, testCase)
            holder.dragLayer.dragHandler.enabled = false
            drag(holder, 100, steps(100, 20, 160, 20, 6), Qt.LeftButton)
            compare(holder.amounts, [])
            verify(!holder.dragLayer.dragActive)
            compare(holder.clicks, [Qt.LeftButton])
        }

        function test_middleButtonDragIsAMiddleClick() {
            const holder = createTemporaryObject(strip, testCase)
            drag(holder, 100, steps(100, 20, 160, 20, 6), Qt.MiddleButton)
            compare(holder.amounts, [])
            compare(holder.clicks, [Qt.MiddleButton])
        }

        function test_hoverAndRightButton() {
            const holder = createTemporaryObject(strip, testCase)
            const area = holder.dragLayer.mouseArea
            for (const point of steps(10, 20, 200, 20, 5))
                mouseMove(area, point[0], point[1])
            verify(area.containsMouse)
            verify(!holder.dragLayer.dragActive)
            compare(area.cursorShape, Qt.ArrowCursor)
            mouseClick(area, 100, 20, Qt.RightButton)
            compare(holder.beneath.rightClicks, 1, "the right button passes to what lies beneath")
        }
    }
}
