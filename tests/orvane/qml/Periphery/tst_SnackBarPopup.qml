import QtQuick
import QtQuick.Controls
import QtTest
import OrvaneTests
import Orvane.Modals as OrvaneModals
import "../Controls/Find.js" as Find

// The snack-bar popup: sliding in and out of the window's bottom-right corner, the five-second
// stay counted from opening, the cross, and a window that stays usable meanwhile.
Item {
    id: testCase

    // What the player's main window provides to the popups it creates.
    property real maxPopupHeight: 536
    property int destructions: 0
    // The popups of the current test not destroyed yet.
    property var alive: []

    width: 800
    height: 600

    QtObject {
        id: window

        property int flags: Qt.Window

        function startSystemMove() {}
    }

    // The rest of the window: a field with the keyboard focus over an area that counts presses.
    MouseArea {
        id: backdrop

        property int presses: 0

        anchors.fill: parent
        onPressed: presses++

        TextInput {
            id: field

            width: 200
            height: 24
        }
    }

    Component {
        id: snackBarPopup

        OrvaneModals.SnackBarPopup {
            id: created

            Component.onDestruction: {
                testCase.destructions++
                testCase.alive = testCase.alive.filter(popup => popup !== created)
            }
        }
    }

    Component {
        id: notASnackbar

        Item {
            height: 30
        }
    }

    TestCase {
        name: "SnackBarPopup"
        when: windowShown

        function init() {
            testCase.destructions = 0
            testCase.Window.window.width = 800
            testCase.Window.window.height = 600
            tryCompare(testCase.Window.window.contentItem, "width", 800)
            tryCompare(testCase.Window.window.contentItem, "height", 600)
            backdrop.presses = 0
            field.text = ""
            consoleLog.clear()
            verify(TestClock.take())
        }

        function cleanup() {
            TestClock.release()
            // A popup that a failed check left open goes now, not during the next test.
            testCase.alive.forEach(popup => popup.destroy())
            tryVerify(() => testCase.alive.length === 0)
        }

        function create(properties) {
            // Destroyed by itself when closed: not a temporary object of the test.
            const popup = snackBarPopup.createObject(testCase, Object.assign({ title: "Saved" }, properties || {}))
            testCase.alive = testCase.alive.concat([popup])
            return popup
        }

        function placedY(popup) {
            return testCase.Window.window.height - popup.height - 24
        }

        // Opens the popup and lets its 200 ms fade and 100 ms slide run to their ends.
        function openAndPlace(popup) {
            popup.open()
            TestClock.advance(200)
            verify(popup.opened)
            TestClock.advance(100)
            compare(popup.y, placedY(popup))
        }

        // The slide out (100 ms) and the closing fade (200 ms) end with the popup destroyed.
        function expectGoneAfterTheSlideAndFade(popup) {
            TestClock.advance(50)
            verify(popup.y > placedY(popup), "sliding out")
            TestClock.advance(50)
            compare(popup.y, testCase.Window.window.height)
            verify(!popup.opened, "closing")
            TestClock.advance(200)
            tryCompare(testCase, "destructions", 1)
        }

        function test_slidesInAfterTheFadeAndOutAfterFiveSeconds() {
            const popup = create()
            compare(popup.width, 340)
            compare(popup.height, 64)
            popup.open()
            compare(popup.x, 800 - 340 - 24)
            compare(popup.y, 600, "below the window's bottom edge while it fades in")
            TestClock.advance(199)
            verify(!popup.opened)
            compare(popup.y, 600, "still below the edge at the end of the fade")
            TestClock.advance(1)
            verify(popup.opened)
            TestClock.advance(50)
            verify(popup.y < 600 && popup.y > placedY(popup), "sliding in")
            TestClock.advance(50)
            compare(popup.y, placedY(popup))
            compare(popup.contentItem.mapToItem(testCase, 0, 0).y, 600 - 64 - 24)

            TestClock.advance(5000 - 100 - 1)
            compare(popup.y, placedY(popup), "still shown just before five seconds since it opened")
            TestClock.advance(1)
            expectGoneAfterTheSlideAndFade(popup)
        }

        // The stay counts from opening, not from creation: a popup opened late still stays.
        function test_openedLateStillStaysFiveSeconds() {
            const popup = create()
            TestClock.advance(2000)
            openAndPlace(popup)
            TestClock.advance(5000 - 100 - 1)
            verify(popup.visible)
            compare(popup.y, placedY(popup))
            TestClock.advance(1)
            expectGoneAfterTheSlideAndFade(popup)
        }

        function test_crossHidesAtOnce() {
            const popup = create({ accessiblePrefix: "toast" })
            openAndPlace(popup)
            TestClock.advance(1000)
            const cross = Find.byName(popup.contentItem, "toast_close_button_icon")
            mouseClick(cross, 12, 12)
            expectGoneAfterTheSlideAndFade(popup)
        }

        function test_windowStaysUsable() {
            field.forceActiveFocus()
            const popup = create()
            openAndPlace(popup)
            verify(field.activeFocus, "the snack bar takes no keyboard focus")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_A)
            compare(field.text, "a", "the keys reached the field")
            mouseClick(testCase, 100, 300)
            compare(backdrop.presses, 1, "the press reached the window")
            TestClock.advance(300)
            verify(popup.visible, "Escape and the press left it open")
            compare(popup.y, placedY(popup))
            popup.close()
            TestClock.advance(200)
            tryCompare(testCase, "destructions", 1)
        }

        function test_followsTheWindowsSize() {
            const popup = create()
            openAndPlace(popup)
            testCase.Window.window.width = 700
            testCase.Window.window.height = 500
            tryCompare(popup.parent, "height", 500)
            compare(popup.x, 700 - 340 - 24)
            TestClock.advance(100)
            compare(popup.y, 500 - 64 - 24)
            popup.close()
            TestClock.advance(200)
            tryCompare(testCase, "destructions", 1)
        }

        function test_cardColours_data() {
            return [
                { tag: "DEFAULT", status: 0, title: "#ffffff" },
                { tag: "ATTENTION", status: 5, title: "#ff725c" }
            ]
        }

        function test_cardColours(data) {
            const popup = create({ status: data.status, subtitle: "Details" })
            const card = Find.byName(popup.contentItem, "_area")
            compare(card.color, Qt.color("#000000"))
            compare(card.width, 340)
            compare(Find.byName(card, "_title_text").color, Qt.color(data.title))
            compare(Find.byName(card, "_subtitle_text").color, Qt.color("#ffffff"))
            compare(Find.byName(card, "_close_button_icon").color, Qt.color("#ffffff"))
            popup.destroy()
        }

        // A card that is not a snack bar is dropped, logged, and the popup closes.
        function test_wrongCardClosesThePopup() {
            const popup = create()
            popup.open()
            TestClock.advance(200)
            verify(popup.opened)
            const loader = Find.findAll(popup.contentItem, item => item.sourceComponent !== undefined
                                                                    && item.item && item.item.crossButtonClicked)[0]
            loader.sourceComponent = notASnackbar
            compare(consoleLog.errorCount("qrc :: ERROR :: snackbarComponent must be a Snackbar instance."), 1)
            verify(!loader.item)
            TestClock.advance(99)
            verify(popup.visible, "closing waits for the card's 100 ms")
            TestClock.advance(1)
            verify(!popup.opened, "closing")
            TestClock.advance(200)
            tryCompare(testCase, "destructions", 1)
        }
    }
}
