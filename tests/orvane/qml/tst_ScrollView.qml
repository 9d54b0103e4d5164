import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane

// The scroll view with the library's scroll bar: when the bar shows, the wheel's clamped moves,
// the fading, scrollTo and the bar's padding.
Item {
    id: testCase

    width: 400
    height: 500

    TestCase {
        name: "ScrollView"
        when: windowShown

        Component {
            id: view

            Orvane.ScrollView {
                property alias block: block

                width: 300
                height: 400

                Rectangle {
                    id: block

                    width: 300
                    height: 1000
                    color: "#404040"
                }
            }
        }

        // Each test starts with the pointer away from where the views lie.
        function init() {
            mouseMove(testCase, 390, 490)
        }

        function cleanup() {
            TestClock.release()
        }

        // Sets the bar transparent and lets its 200 ms fade end.
        function fadeOut(bar) {
            bar.opacity = 0
            TestClock.advance(200)
            compare(bar.opacity, 0)
        }

        function flickableOf(scrollView) {
            return scrollView.flickableArea
        }

        function test_contentThatFitsShowsNoBarAndKeepsTheWheel() {
            const scrollView = createTemporaryObject(view, testCase)
            scrollView.block.height = 300
            tryVerify(() => !scrollView.scrollBar.visible)
            mouseWheel(scrollView, 100, 100, 0, -120)
            compare(flickableOf(scrollView).contentY, 0)
        }

        function test_wheelMovesByTheAngleAndClampsAtTheEnds_data() {
            return [
                { tag: "a notch towards the user", from: 0, delta: -120, to: 120 },
                { tag: "towards the user, near the end", from: 550, delta: -120, to: 600 },
                { tag: "away from the user, near the top", from: 50, delta: 120, to: 0 },
                { tag: "away from the user", from: 300, delta: 120, to: 180 }
            ]
        }

        function test_wheelMovesByTheAngleAndClampsAtTheEnds(data) {
            const scrollView = createTemporaryObject(view, testCase)
            verify(scrollView.scrollBar.visible)
            flickableOf(scrollView).contentY = data.from
            mouseWheel(scrollView, 100, 100, 0, data.delta)
            compare(flickableOf(scrollView).contentY, data.to)
        }

        // The bar fades in and out over 200 ms.
        function test_barShowsWhileMovingAndFadesOneSecondLater() {
            verify(TestClock.take())
            const scrollView = createTemporaryObject(view, testCase)
            const bar = scrollView.scrollBar
            fadeOut(bar)
            mouseWheel(scrollView, 100, 100, 0, -120)
            compare(flickableOf(scrollView).contentY, 120)
            TestClock.advance(200)
            compare(bar.opacity, 1)
            TestClock.advance(799)
            compare(bar.opacity, 1, "still shown just before a second after the move")
            TestClock.advance(1 + 100)
            verify(bar.opacity > 0 && bar.opacity < 1, "fading")
            TestClock.advance(100)
            compare(bar.opacity, 0)
        }

        function test_pointerOnTheBarKeepsItShown() {
            verify(TestClock.take())
            const scrollView = createTemporaryObject(view, testCase)
            const bar = scrollView.scrollBar
            mouseMove(bar, bar.width / 2, 100)
            mouseWheel(scrollView, 100, 100, 0, -120)
            mouseMove(bar, bar.width / 2, 110)
            TestClock.advance(3000)
            compare(bar.opacity, 1)
            mouseMove(scrollView, 50, 50)
            TestClock.advance(999)
            compare(bar.opacity, 1, "a second after the pointer left")
            TestClock.advance(1 + 200)
            compare(bar.opacity, 0)
        }

        function test_invisibleBarStaysTransparent() {
            verify(TestClock.take())
            const scrollView = createTemporaryObject(view, testCase)
            const bar = scrollView.scrollBar
            bar.isVisible = false
            fadeOut(bar)
            mouseWheel(scrollView, 100, 100, 0, -120)
            compare(flickableOf(scrollView).contentY, 120, "the wheel moved the content")
            mouseMove(bar, bar.width / 2, 100)
            TestClock.advance(100)
            compare(bar.contentItem.children[0].width, 8, "the pointer is on the bar")
            TestClock.advance(3000)
            compare(bar.opacity, 0)
        }

        function test_scrollToTargetsClampedPositions_data() {
            return [
                { tag: "top", y: 20, position: 0 },
                { tag: "middle", y: 320, position: 0.3 },
                { tag: "beyond the end", y: 990, position: 0.6 }
            ]
        }

        function test_scrollToTargetsClampedPositions(data) {
            const scrollView = createTemporaryObject(view, testCase)
            const bar = scrollView.scrollBar
            compare(bar.size, 0.4)
            if (data.position === 0)
                bar.position = 0.5
            verify(TestClock.take())
            bar.scrollTo(data.y)
            fuzzyCompare(bar.scrollAnimation.to, data.position, 0.0001)
            TestClock.advance(1 + 400)
            fuzzyCompare(bar.position, data.position, 0.0001)
            fuzzyCompare(flickableOf(scrollView).contentY, data.position * 1000, 0.5)
        }

        function test_barPadding() {
            const scrollView = createTemporaryObject(view, testCase)
            const bar = scrollView.scrollBar
            verify(bar.hasPadding)
            compare(bar.width, 12)
            const indicator = bar.contentItem.children[0]
            compare(indicator.width, 4)
            compare(indicator.y, 8)
            mouseMove(bar, bar.width / 2, 100)
            tryCompare(bar, "width", 16)
            compare(bar.x + bar.width, 300, "along the view's right edge")

            const flush = createTemporaryObject(view, testCase, { scrollBarHasPadding: false })
            compare(flush.scrollBar.width, 4)
            compare(flush.scrollBar.contentItem.children[0].y, 0)
        }

        function test_topMarginSwitch() {
            const scrollView = createTemporaryObject(view, testCase, { padding: 10, isTopMargin: false })
            const flickable = flickableOf(scrollView)
            compare(flickable.y, 0)
            compare(flickable.x, 10)
            compare(flickable.height, 390)
        }

        function test_hiddenBarLeavesTheWheelToTheFlickable() {
            const scrollView = createTemporaryObject(view, testCase, { scrollBarVisibility: false })
            verify(!scrollView.scrollBar.visible)
            mouseWheel(scrollView, 100, 100, 0, -120)
            tryVerify(() => flickableOf(scrollView).contentY > 0, 5000, "the flickable scrolls by itself")
        }

        function test_accessibility() {
            const scrollView = createTemporaryObject(view, testCase, { accessiblePrefix: "devices" })
            compare(scrollView.Accessible.name, "devices_scroll_view")
            compare(scrollView.scrollBar.Accessible.name, "devices_scrollbar")
            compare(scrollView.scrollBar.contentItem.children[0].Accessible.name, "devices_scroll_indicator")
        }
    }
}
