import QtQuick
import QtTest
import OrvaneTests
import Orvane.Modals as OrvaneModals

// The blocking loading overlay: its minimum display time through starts and stops, its signal
// connections, what it draws and that it keeps the mouse from what lies beneath.
Item {
    id: testCase

    width: 400
    height: 300

    signal workStarted(int id)
    signal workEnded

    Component {
        id: overlayOverContent

        Item {
            property alias overlay: overlay
            property alias beneath: beneath

            anchors.fill: parent

            MouseArea {
                id: beneath

                property int clicks: 0
                property int wheels: 0

                anchors.fill: parent
                hoverEnabled: true
                onClicked: clicks++
                onWheel: wheels++
            }

            OrvaneModals.BlockingLoading {
                id: overlay

                accessiblePrefix: "screen"
                minTime: 200
            }
        }
    }

    Component {
        id: connected

        OrvaneModals.BlockingLoading {
            minTime: 0
            startSignals: [testCase.workStarted]
            stopSignals: [testCase.workEnded]
        }
    }

    Component {
        id: startingAtOnce

        OrvaneModals.BlockingLoading {
            startOnCompleted: true
        }
    }

    TestCase {
        name: "BlockingLoading"
        when: windowShown

        function cleanup() {
            TestClock.release()
        }

        function makeOverlay(minTime) {
            const holder = createTemporaryObject(overlayOverContent, testCase)
            holder.overlay.minTime = minTime
            return holder
        }

        function test_stopWithinTheMinimumKeepsTheOverlayToItsEnd() {
            const overlay = makeOverlay(200).overlay
            verify(TestClock.take())
            overlay.startit()
            overlay.stopit()
            verify(overlay.active)
            verify(!overlay.isLoading)
            TestClock.advance(199)
            verify(overlay.active, "shown until the minimum ends")
            TestClock.advance(1)
            verify(!overlay.active)
        }

        function test_startAgainWithinTheMinimumKeepsLoadingUntilTheNextStop() {
            const overlay = makeOverlay(100).overlay
            verify(TestClock.take())
            overlay.startit()
            overlay.stopit()
            overlay.startit()
            TestClock.advance(100)
            verify(overlay.active, "still loading at the end of the minimum")
            TestClock.advance(300)
            verify(overlay.active, "still loading after the minimum")
            overlay.stopit()
            verify(!overlay.active, "a stop after the minimum hides it at once")
        }

        function test_startAfterTheMinimumBeginsANewOne() {
            const overlay = makeOverlay(100).overlay
            verify(TestClock.take())
            overlay.startit()
            TestClock.advance(400)
            verify(overlay.active)
            overlay.startit()
            overlay.stopit()
            verify(overlay.active, "the second start began a new minimum")
            TestClock.advance(99)
            verify(overlay.active)
            TestClock.advance(1)
            verify(!overlay.active)
        }

        function test_oneStopEndsSeveralStarts() {
            const overlay = makeOverlay(100).overlay
            verify(TestClock.take())
            overlay.startit()
            overlay.startit()
            TestClock.advance(400)
            verify(overlay.active)
            overlay.stopit()
            verify(!overlay.active)
        }

        function test_withoutMinimumAStopHidesAtOnce() {
            const overlay = makeOverlay(0).overlay
            overlay.startit()
            verify(overlay.active)
            overlay.stopit()
            verify(!overlay.active)
        }

        function test_stopWithoutStartLeavesItAbsent() {
            const overlay = makeOverlay(200).overlay
            overlay.stopit()
            verify(!overlay.active)
            verify(!overlay.isLoading)
            compare(overlay.item, null)
        }

        function test_overlayParts() {
            const overlay = makeOverlay(0).overlay
            overlay.startit()
            tryVerify(() => overlay.item !== null)
            compare(overlay.z, 1000)
            const dimmer = overlay.item.children[0]
            const card = overlay.item.children[1]
            compare(dimmer.color, Qt.color("#b3000000"))
            compare(dimmer.radius, 0)
            overlay.hasBackgroundRadius = true
            compare(dimmer.radius, 8)
            compare(card.width, 64)
            compare(card.radius, 8)
            compare(card.color, Qt.color("#262626"))
            compare(card.Accessible.name, "screen_loading_area")
            compare(card.children[0].width, 24)
            compare(card.children[0].Accessible.name, "screen_loading_spinner")
        }

        function test_contentBeneathGetsNoClicksButTheWheel() {
            const holder = makeOverlay(0)
            holder.overlay.startit()
            tryVerify(() => holder.overlay.item !== null)
            mouseMove(holder, 100, 100)
            mouseClick(holder, 100, 100)
            compare(holder.beneath.clicks, 0)
            verify(!holder.beneath.containsMouse)
            compare(holder.overlay.item.children[2].cursorShape, Qt.ArrowCursor)
            mouseWheel(holder, 100, 100, 0, 120)
            compare(holder.beneath.wheels, 1)

            holder.overlay.stopit()
            mouseClick(holder, 100, 100)
            compare(holder.beneath.clicks, 1)
        }

        function test_signalsStartAndStop() {
            const overlay = createTemporaryObject(connected, testCase)
            testCase.workStarted(7)
            verify(overlay.isLoading)
            testCase.workEnded()
            verify(!overlay.active)
        }

        function test_startOnCompleted() {
            const overlay = createTemporaryObject(startingAtOnce, testCase)
            verify(overlay.isLoading)
            verify(overlay.active)
        }
    }
}
