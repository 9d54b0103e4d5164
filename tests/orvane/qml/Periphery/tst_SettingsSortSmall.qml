import QtQuick
import QtTest
import OrvaneTests
import Orvane.Components.Devices as OrvaneDevices
import "../Controls/Find.js" as Find

// The sortable list on a small page of its own: a 400 px flickable holding a spacer, the list of
// five 68 px device rows (344 px with the gaps) and a footer. A row is dragged by its handle.
Item {
    id: testCase

    width: 500
    height: 500

    ListModel {
        id: devices
    }

    Component {
        id: deviceRow

        OrvaneDevices.DeviceSortSmall {
            property var model

            title: model ? model.name : ""
        }
    }

    Flickable {
        id: page

        width: 452
        height: 400
        contentHeight: column.height

        Column {
            id: column

            Item {
                id: spacer

                width: 452
                height: 100
            }

            OrvaneDevices.SettingsSortSmall {
                id: list

                delegateComponent: deviceRow
                flickable: page
                model: devices
                positionY: spacer.height
                width: 452
            }

            Item {
                id: footer

                width: 452
                height: 300
            }
        }
    }

    SignalSpy {
        id: moveToSpy

        signalName: "moveTo"
        target: list
    }

    SignalSpy {
        id: modelMoves

        signalName: "rowsMoved"
        target: devices
    }

    TestCase {
        name: "SettingsSortSmall"
        when: windowShown

        function init() {
            devices.clear()
            for (const name of ["A", "B", "C", "D", "E"])
                devices.append({ name: name })
            spacer.height = 100
            footer.height = 300
            page.contentY = 0
            settle()
            moveToSpy.clear()
            modelMoves.clear()
        }

        function cleanup() {
            TestClock.release()
        }

        // Runs the clock on in frame-long steps, letting the list lay itself out after each.
        function runFor(milliseconds) {
            for (let run = 0; run < milliseconds; run += 16) {
                TestClock.advance(Math.min(16, milliseconds - run))
                settle()
            }
        }

        // Lets the page and the list lay themselves out.
        function settle() {
            waitForItemPolished(column)
            waitForItemPolished(Array.from(list.children).find(child => child.currentIndex !== undefined))
        }

        function order() {
            const names = []
            for (let i = 0; i < devices.count; ++i)
                names.push(devices.get(i).name)
            return names.join("")
        }

        function rowItem(name) {
            return Find.findAll(page, item => item.remove !== undefined && item.title === name)[0]
        }

        // The lifted content of a row: the item that holds its row item.
        function contentOf(name) {
            return rowItem(name).parent.parent
        }

        // The handle's centre on the page's visible area.
        function handleOf(name) {
            const handle = Find.byName(rowItem(name), "_burger_button_icon_button_icon")
            return handle.mapToItem(page, 12, 12)
        }

        // Presses a row's handle and carries it past the drag threshold and back.
        function lift(name) {
            const at = handleOf(name)
            mousePress(page, at.x, at.y)
            mouseMove(page, at.x, at.y + 20)
            mouseMove(page, at.x, at.y)
            return at
        }

        // Moves the pointer in small steps, letting the list lay itself out between them.
        function moveTo(x, fromY, toY) {
            const step = toY > fromY ? 5 : -5
            for (let y = fromY + step; step > 0 ? y < toY : y > toY; y += step) {
                mouseMove(page, x, y)
                settle()
            }
            mouseMove(page, x, toY)
            settle()
        }

        // A list whose end lies far below the visible area: a run down is 274 px long.
        function lowerTheList() {
            spacer.height = 300
            footer.height = 400
            settle()
        }

        function test_sizeFollowsTheRows() {
            compare(list.height, 5 * 68 + 4)
            compare(list.width, 452)
            compare(list.Accessible.name, "_settings_sort_small_area")
        }

        function test_pressAndReleaseWithoutMoving() {
            const at = handleOf("B")
            mousePress(page, at.x, at.y)
            verify(rowItem("B").isDragging)
            compare(contentOf("B").parent, page)
            mouseRelease(page, at.x, at.y)
            verify(!rowItem("B").isDragging)
            verify(contentOf("B").parent !== page)
            compare(order(), "ABCDE")
            compare(moveToSpy.count, 0)
        }

        function test_dragDownPastTwoRows() {
            const at = lift("B")
            moveTo(at.x, at.y, at.y + 2 * 69 + 10)
            compare(order(), "ACDBE")
            compare(modelMoves.count, 2)
            compare(moveToSpy.count, 0)
            mouseRelease(page, at.x, at.y + 2 * 69 + 10)
            compare(moveToSpy.count, 1)
            compare(Array.from(moveToSpy.signalArguments[0]), [1, 3])
            verify(!rowItem("B").isDragging)
            // Dropped into its new slot.
            tryCompare(contentOf("B").mapToItem(list, 0, 0), "y", 3 * 69)
        }

        function test_swapAtTheCentre() {
            const at = lift("B")
            moveTo(at.x, at.y, at.y + 34)
            compare(order(), "ABCDE")
            moveTo(at.x, at.y + 34, at.y + 35)
            compare(order(), "ACBDE")
            mouseRelease(page, at.x, at.y + 35)
        }

        function test_awayAndBackReportsNothing() {
            const at = lift("B")
            moveTo(at.x, at.y, at.y + 50)
            compare(order(), "ACBDE")
            moveTo(at.x, at.y + 50, at.y)
            compare(order(), "ABCDE")
            compare(modelMoves.count, 2)
            mouseRelease(page, at.x, at.y)
            compare(moveToSpy.count, 0)
        }

        function test_pressOutsideTheHandleMovesNothing() {
            const content = contentOf("B")
            const before = content.mapToItem(page, 0, 0).y
            mousePress(page, 200, before + 34)
            verify(!rowItem("B").isDragging)
            moveTo(200, before + 34, before + 34 + 100)
            compare(content.mapToItem(page, 0, 0).y, before)
            mouseRelease(page, 200, before + 134)
            compare(order(), "ABCDE")
            compare(moveToSpy.count, 0)
            compare(page.contentY, 0)
        }

        // The lifted row stays over the visible part of the list, 1 px past its edges at most.
        // The lifted row passes the list's visible edges by 1 px at most: the list's own edges,
        // or the visible area's where the list runs past them.
        function test_dragLimits_data() {
            return [
                { tag: "list top", contentY: 0, row: "A", by: -150, y: 100 - 1 },
                { tag: "top of the visible area", contentY: 150, row: "D", by: -300, y: -1 },
                { tag: "list bottom", contentY: 100, row: "E", by: 150, y: 344 - 68 + 1 },
                { tag: "bottom of the visible area", contentY: 0, row: "C", by: 300, y: 400 - 68 + 1 }
            ]
        }

        function test_dragLimits(data) {
            page.contentY = data.contentY
            const at = lift(data.row)
            mouseMove(page, at.x, at.y + data.by)
            compare(contentOf(data.row).y, data.y)
            mouseRelease(page, at.x, at.y + data.by)
        }

        // Near the bottom edge the page scrolls towards the list's end at 0.5 px a ms; in the
        // middle it stops.
        function test_edgeScrolling() {
            lowerTheList()
            verify(TestClock.take())
            const at = lift("A")
            mouseMove(page, at.x, at.y + 1)
            compare(contentOf("A").y, 301)
            TestClock.advance(100)
            compare(page.contentY, 0, "not in the edge zone yet")
            mouseMove(page, at.x, at.y + 3)
            compare(contentOf("A").y, 303)
            TestClock.advance(100)
            compare(page.contentY, 50)
            mouseMove(page, at.x, at.y - 150)
            const stopped = page.contentY
            TestClock.advance(100)
            compare(page.contentY, stopped)
            mouseRelease(page, at.x, at.y - 150)
        }

        function test_scrollRunSpeedAndEnd() {
            spacer.height = 326
            footer.height = 100
            settle()
            verify(TestClock.take())
            list.scroll(true)
            TestClock.advance(300)
            compare(page.contentY, 150, "half way after half the run")
            TestClock.advance(299)
            verify(page.contentY < 300)
            TestClock.advance(1)
            compare(page.contentY, 300, "300 px in 600 ms")
            TestClock.advance(1000)
            compare(page.contentY, 300, "the run ends there")
        }

        // A run never leaves the page's content: not above its top, not below its end.
        function test_scrollRunStaysInTheContent_data() {
            return [
                { tag: "up past the top", spacer: 10, footer: 300, contentY: 100, down: false, end: 0 },
                { tag: "down past the end", spacer: 100, footer: 0, contentY: 0, down: true, end: 100 + 344 - 400 }
            ]
        }

        function test_scrollRunStaysInTheContent(data) {
            spacer.height = data.spacer
            footer.height = data.footer
            settle()
            page.contentY = data.contentY
            verify(TestClock.take())
            list.scroll(data.down)
            TestClock.advance(1000)
            compare(page.contentY, data.end)
            TestClock.advance(1000)
            compare(page.contentY, data.end)
        }

        // The page scrolls under a row held still near the bottom edge: the rows passing under its
        // centre trade places with it one by one.
        // The page scrolls under a row held still in the bottom zone: the rows passing under its
        // centre trade places with it one by one, up to the list's end.
        function test_scrollingReordersUnderAStillRow() {
            lowerTheList()
            verify(TestClock.take())
            const at = lift("A")
            mouseMove(page, at.x, at.y + 6)
            runFor(548)
            compare(page.contentY, 274)
            compare(order(), "BCDEA")
            compare(modelMoves.count, 4)
            mouseRelease(page, at.x, at.y + 6)
            compare(moveToSpy.count, 1)
            compare(Array.from(moveToSpy.signalArguments[0]), [0, 4])
        }

        function test_releaseStopsTheRun() {
            lowerTheList()
            verify(TestClock.take())
            const at = lift("A")
            mouseMove(page, at.x, at.y + 6)
            runFor(160)
            compare(page.contentY, 80)
            mouseRelease(page, at.x, at.y + 6)
            TestClock.advance(100)
            compare(page.contentY, 80)
        }
    }
}
