import QtQuick
import QtTest
import OrvaneTests

// The action sheet as callers create it, from its resource path: its rows, their flags and
// indices, its size, and how a choice is reported.
Item {
    id: testCase

    width: 800
    height: 800

    // Where the player's speed button would stand: the sheet opens just above it.
    Item {
        id: anchorButton

        x: 100
        y: 500
        width: 40
        height: 40
    }

    SignalSpy {
        id: selectedSpy

        signalName: "optionSelected"
    }

    TestCase {
        name: "SheetAction"
        when: windowShown

        readonly property url sheetPath: "qrc:/qt/qml/Orvane/Modals/SheetAction.qml"
        readonly property var speeds: [0.5, 1, 1.5, 2, 4, 8, 16, 32]

        function cleanup() {
            TestClock.release()
        }

        function rowsOf(sheet) {
            const section = sheet.contentItem.children[0]
            const column = section.children[1].children[0]
            return Array.from(column.children).filter(child => child.accessiblePrefix !== undefined)
        }

        function openSheet(properties) {
            const component = Qt.createComponent(sheetPath)
            compare(component.status, Component.Ready, component.errorString())
            const sheet = component.createObject(anchorButton, properties)
            selectedSpy.target = sheet
            selectedSpy.clear()
            sheet.open()
            tryCompare(sheet, "opacity", 1)
            return sheet
        }

        function test_playbackSpeedSheet() {
            const options = speeds.map(speed => ({ text: speed + "x", isSelected: speed === 1, value: speed }))
            const sheet = openSheet({ title: "Playback speed", options: options, accessiblePrefix: "speed" })
            sheet.y = Qt.binding(() => -(sheet.height + 1))
            compare(sheet.width, 300)
            compare(sheet.height, 292)
            compare(sheet.contentItem.mapToItem(null, 0, 0).y, 500 - 293)
            const rows = rowsOf(sheet)
            compare(rows[0].accessiblePrefix, "speed_sheet_action")
            compare(rows[0].title, "Playback speed")
            compare(rows[0].height, 28)
            compare(rows[2].accessiblePrefix, "speed_sheet_action_option_1")
            verify(rows[2].isSelected)
            verify(!rows[1].isSelected)
            compare(rows[1].text, "0.5x")
            sheet.destroy()
        }

        function test_choiceArrivesOneTurnLaterAfterTheSheetCloses() {
            const sheet = openSheet({ options: [{ text: "a" }, { text: "b" }] })
            const rows = rowsOf(sheet)
            compare(rows[0].visible, false, "no caption row without a title")
            mouseClick(rows[2])
            compare(selectedSpy.count, 0)
            verify(!sheet.opened, "the sheet is already closing")
            tryCompare(selectedSpy, "count", 1)
            compare(selectedSpy.signalArguments[0][0], 1)
            tryCompare(sheet, "visible", false)
            sheet.destroy()
        }

        function test_sheetStaysOpenWhenAsked() {
            const sheet = openSheet({ options: [{ text: "a" }], closeOnOptionSelect: false })
            mouseClick(rowsOf(sheet)[1])
            tryCompare(selectedSpy, "count", 1)
            verify(sheet.opened)
            sheet.destroy()
        }

        function test_optionFlags() {
            const sheet = openSheet({ title: "t", options: [
                { text: "hidden", isVisible: false },
                { text: "off", isEnabled: false },
                { text: "null flags", isEnabled: null, isVisible: null, status: 0 },
                { text: "red", isSelected: true, status: ui.ds4.status.ATTENTION },
                { isSelected: true }
            ] })
            const rows = rowsOf(sheet).slice(1)
            verify(!rows[0].visible)
            verify(rows[2].visible && rows[2].isEnabled)
            compare(rows[2].status, ui.ds4.status.DEFAULT)
            compare(rows[3].status, ui.ds4.status.ATTENTION)
            verify(rows[3].isSelected && rows[4].isSelected, "two marks")
            compare(rows[4].text, "")
            compare(sheet.height, 28 + 4 * 32 + 4, "a hidden option takes no room")
            // A choice arrives a turn of the event loop later: the clock delivers that turn.
            verify(TestClock.take())
            mouseClick(rows[1])
            TestClock.advance(100)
            verify(sheet.opened, "the sheet stays open")
            compare(selectedSpy.count, 0, "a disabled option ignores clicks")
            TestClock.release()
            mouseClick(rows[4])
            tryCompare(selectedSpy, "count", 1)
            compare(selectedSpy.signalArguments[0][0], 4, "indices count hidden options")
            sheet.destroy()
        }

        function test_escapeAndPressOutsideCloseWithoutAChoice_data() {
            return [{ tag: "escape" }, { tag: "press outside", press: true }]
        }

        function test_escapeAndPressOutsideCloseWithoutAChoice(data) {
            const sheet = openSheet({ options: [{ text: "a" }] })
            if (data.press)
                mouseClick(testCase, 700, 50)
            else
                keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            compare(selectedSpy.count, 0)
            sheet.destroy()
        }
    }
}
