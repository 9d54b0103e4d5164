import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Modals as OrvaneModals
import "../Controls/Find.js" as Find

// The snack-bar popup: sliding in and out of the window's bottom-right corner, the five-second
// stay counted from opening, the cross, and a window that stays usable meanwhile.
Item {
    id: testCase

    // What the player's main window provides to the popups it creates.
    property real maxPopupHeight: 536
    property int destructions: 0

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
            Component.onDestruction: testCase.destructions++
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
            backdrop.presses = 0
            field.text = ""
            consoleLog.clear()
        }

        function create(properties) {
            // Destroyed by itself when closed: not a temporary object of the test.
            return snackBarPopup.createObject(testCase, Object.assign({ title: "Saved" }, properties || {}))
        }

        function placedY(popup) {
            return testCase.Window.window.height - popup.height - 24
        }

        function test_slidesInAfterTheFadeAndOutAfterFiveSeconds() {
            const popup = create()
            compare(popup.width, 340)
            compare(popup.height, 64)
            const opening = Date.now()
            popup.open()
            compare(popup.x, 800 - 340 - 24)
            compare(popup.y, 600, "below the window's bottom edge while it fades in")
            tryCompare(popup, "opened", true)
            verify(Date.now() - opening >= 150)
            tryCompare(popup, "y", placedY(popup), 300)
            compare(popup.contentItem.mapToItem(testCase, 0, 0).y, 600 - 64 - 24)

            wait(4500)
            compare(popup.y, placedY(popup), "still shown 4.5 s after the card slid in")
            tryVerify(() => popup.y > placedY(popup), 1000)
            verify(Date.now() - opening >= 5000)
            tryCompare(testCase, "destructions", 1, 1000)
        }

        // The stay counts from opening, not from creation: a popup opened late still stays.
        function test_openedLateStillStaysFiveSeconds() {
            const popup = create()
            wait(2000)
            popup.open()
            tryCompare(popup, "opened", true)
            wait(3800)
            verify(popup.visible)
            compare(popup.y, placedY(popup))
            tryCompare(testCase, "destructions", 1, 2000)
        }

        function test_crossHidesAtOnce() {
            const popup = create({ accessiblePrefix: "toast" })
            popup.open()
            tryCompare(popup, "y", placedY(popup), 1000)
            wait(1000)
            const cross = Find.byName(popup.contentItem, "toast_close_button_icon")
            const hiding = Date.now()
            mouseClick(cross, 12, 12)
            tryVerify(() => popup.y > placedY(popup), 200)
            tryCompare(testCase, "destructions", 1, 1000)
            verify(Date.now() - hiding < 1000)
        }

        function test_windowStaysUsable() {
            field.forceActiveFocus()
            const popup = create()
            popup.open()
            tryCompare(popup, "y", placedY(popup), 1000)
            verify(field.activeFocus, "the snack bar takes no keyboard focus")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            mouseClick(testCase, 100, 300)
            compare(backdrop.presses, 1)
            wait(300)
            verify(popup.visible)
            compare(popup.y, placedY(popup))
            popup.close()
        }

        function test_followsTheWindowsSize() {
            const popup = create()
            popup.open()
            tryCompare(popup, "y", placedY(popup), 1000)
            testCase.Window.window.width = 700
            testCase.Window.window.height = 500
            tryCompare(popup, "x", 700 - 340 - 24)
            tryCompare(popup, "y", 500 - 64 - 24, 500)
            popup.close()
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
            tryCompare(popup, "opened", true)
            const loader = Find.findAll(popup.contentItem, item => item.sourceComponent !== undefined
                                                                    && item.item && item.item.crossButtonClicked)[0]
            loader.sourceComponent = notASnackbar
            compare(consoleLog.errorCount("qrc :: ERROR :: snackbarComponent must be a Snackbar instance."), 1)
            verify(!loader.item)
            tryCompare(testCase, "destructions", 1, 1000)
        }
    }
}
