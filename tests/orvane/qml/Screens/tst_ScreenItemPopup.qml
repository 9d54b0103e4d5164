import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Screens as OrvaneScreens

// Popups: their sizing against the window's room, the drag strip, closing and destruction, the
// key callbacks and the first-step check.
Item {
    id: testCase

    // What the player's main window provides to the popups it creates.
    property real maxPopupHeight: 1000

    width: 1200
    height: 1100

    // Stands in for the application window: its flags and its system move.
    QtObject {
        id: window

        property int flags: Qt.Window
        property int moves: 0

        function startSystemMove() {
            moves++
        }
    }

    Component {
        id: fixedPopup

        OrvaneScreens.ScreenItemPopupSmall {
            height: 299

            Rectangle {
                anchors.fill: parent
            }
        }
    }

    Component {
        id: reportingContent

        Item {
            property real contentHeight: 0

            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
        }
    }

    Component {
        id: popup

        OrvaneScreens.ScreenItemPopup {}
    }

    Component {
        id: smallPopup

        OrvaneScreens.ScreenItemPopupSmall {}
    }

    Component {
        id: header57

        Rectangle {
            height: 57
        }
    }

    Component {
        id: plainFirstStep

        Item {
            height: 100
        }
    }

    // A focusable field inside the content, which leaves the keys it does not use unaccepted.
    Component {
        id: popupWithField

        OrvaneScreens.ScreenItemPopupSmall {
            property alias field: field

            height: 200

            Item {
                id: field

                focus: true
            }
        }
    }

    Component {
        id: hostContext

        QtObject {
            property int destructions: 0

            function onDestruction() {
                destructions++
            }
        }
    }

    TestCase {
        name: "ScreenItemPopup"
        when: windowShown

        function init() {
            testCase.maxPopupHeight = 1000
            window.flags = Qt.Window
            window.moves = 0
            consoleLog.clear()
        }

        function openPopup(component, properties) {
            const item = createTemporaryObject(component, testCase, Object.assign({ destructOnClose: false }, properties || {}))
            item.open()
            tryCompare(item, "opened", true)
            return item
        }

        function contentViewOf(item) {
            return item.contentItem.children[1]
        }

        function test_givenHeightSizesTheContent() {
            const item = openPopup(fixedPopup)
            verify(item.parent === testCase.Window.contentItem, "the popup hangs on the window's content item")
            compare(item.width, 500)
            compare(item.height, 299)
            compare(contentViewOf(item).height, 299)
            const corner = item.contentItem.mapToItem(null, 0, 0)
            compare(corner.x, (testCase.width - 500) / 2)
            compare(corner.y, (testCase.height - 299) / 2)
        }

        function test_contentSizesThePopup_data() {
            return [
                { tag: "odd content rounded up to an even total", contentHeight: 300.4, room: 1000, height: 302 },
                { tag: "content taller than the room", contentHeight: 300.4, room: 200, height: 200 },
                { tag: "content without a height", contentHeight: 0, room: 936, height: 936 },
                { tag: "header of 57", contentHeight: 300, room: 1000, header: true, height: 358 }
            ]
        }

        function test_contentSizesThePopup(data) {
            testCase.maxPopupHeight = data.room
            const item = createTemporaryObject(popup, testCase, { destructOnClose: false, header: data.header ? header57 : null })
            reportingContent.createObject(contentViewOf(item), { contentHeight: data.contentHeight })
            item.open()
            tryCompare(item, "opened", true)
            compare(item.height, data.height)
            compare(item.maxStepHeight, data.room - (data.header ? 57 : 0))
        }

        function test_popupFollowsTheRoomAfterOpening() {
            const item = openPopup(smallPopup)
            compare(item.height, 1000)
            testCase.maxPopupHeight = 648
            compare(item.height, 648)
            compare(item.maxStepHeight, 648)
        }

        function test_plainChildrenFollowTheEmptyStepLoader() {
            const item = openPopup(popupWithField)
            compare(contentViewOf(item).children[0].contentHeight, 0)
            compare(contentViewOf(item).children[1], item.field)
            const unsized = openPopup(smallPopup)
            compare(unsized.height, 1000, "without a step the popup opens at the full room")
        }

        function test_dragStrip_data() {
            return [
                { tag: "window with system title buttons", flags: Qt.Window, free: 0 },
                { tag: "frameless window drawing its own", flags: Qt.Window | Qt.FramelessWindowHint, free: 138 }
            ]
        }

        function test_dragStrip(data) {
            window.flags = data.flags
            const item = openPopup(fixedPopup, { modal: true })
            const strip = findStrip(item)
            compare(strip.height, 32)
            compare(strip.width, testCase.width - data.free)
            mouseDrag(testCase, 300, 10, 0, 40)
            compare(window.moves, 1)
            mouseClick(testCase, 300, 600 - 250)
            compare(window.moves, 1)
            verify(item.opened, "a press on the overlay does not close the popup")
        }

        // The modal overlay's first child: the drag strip.
        function findStrip(item) {
            const overlay = item.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.color !== undefined && child.children.length === 1 && child.children[0].height === 32)
                    return child.children[0]
            }
            return null
        }

        function test_escapeClosesAndDestroys() {
            const context = createTemporaryObject(hostContext, testCase)
            const item = fixedPopup.createObject(testCase, { context: context })
            item.open()
            tryCompare(item, "opened", true)
            keyClick(Qt.Key_Escape)
            compare(context.destructions, 0, "the fade runs first")
            tryCompare(context, "destructions", 1)
        }

        function test_keyCallbacks_data() {
            return [
                { tag: "Return with its callback", enter: true, backspace: false, key: Qt.Key_Return, calls: ["enter"] },
                { tag: "Enter with its callback", enter: true, backspace: false, key: Qt.Key_Enter, calls: ["enter"] },
                { tag: "Backspace with both", enter: true, backspace: true, key: Qt.Key_Backspace, calls: ["backspace"] },
                { tag: "Enter with only Backspace's", enter: false, backspace: true, key: Qt.Key_Enter, calls: [] }
            ]
        }

        function test_keyCallbacks(data) {
            const calls = []
            const item = openPopup(popupWithField, {
                enterOrReturnedPressedCallback: data.enter ? () => calls.push("enter") : undefined,
                backspacePressedCallback: data.backspace ? () => calls.push("backspace") : undefined })
            item.field.forceActiveFocus()
            keyClick(data.key)
            compare(calls, data.calls)
        }

        function test_firstStepOfAnotherTypeIsReportedAndKept() {
            const item = openPopup(smallPopup, { firstStepComponent: plainFirstStep })
            compare(consoleLog.errorCount("qrc :: ERROR :: First step of ScreenItemPopupSmall must have a ScreenItemPopupStep type."), 1)
            verify(item.child !== null)
            compare(item.height, 100)
        }
    }
}
