import QtQuick
import QtTest
import Orvane.Components.Devices as OrvaneDevices
import "../Controls/Find.js" as Find

// The sortable device row: its layout, the drag handle that raises `isDragging` and passes the
// press on, and the remove button.
Item {
    id: testCase

    width: 500
    height: 200

    // Stands for the hosting list beneath the row: counts the presses that reach it.
    Component {
        id: host

        MouseArea {
            property alias row: row
            property int presses: 0

            width: 452
            height: 68
            onPressed: presses++

            OrvaneDevices.DeviceSortSmall {
                id: row

                accessiblePrefix: "dev"
                icon: "qrc:/qt/qml/Orvane/graphics/icons/Hub-M.svg"
                title: "Hub"
            }
        }
    }

    SignalSpy {
        id: removeSpy

        signalName: "remove"
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "DeviceSortSmall"
        when: windowShown

        function create(properties) {
            const holder = createTemporaryObject(host, testCase)
            for (const name in properties)
                holder.row[name] = properties[name]
            removeSpy.target = holder.row
            clickedSpy.target = holder.row
            removeSpy.clear()
            clickedSpy.clear()
            return holder
        }

        // Waits for the row's layout to place its children.
        function settle(row) {
            waitForItemPolished(Array.from(row.children).find(child => child.spacing === 16))
        }

        function leftOf(row, name) {
            const item = Find.byName(row, name)
            return item.mapToItem(row, 0, 0).x
        }

        function test_layout_data() {
            return [
                { tag: "remove button and icon", remove: true, icon: true, iconX: 56, titleX: 96 },
                { tag: "no remove button", remove: false, icon: true, iconX: 16, titleX: 56 },
                { tag: "neither", remove: false, icon: false, titleX: 16 }
            ]
        }

        function test_layout(data) {
            const row = create({ isRemoveButton: data.remove, isDeviceIcon: data.icon }).row
            compare([row.width, row.height], [452, 68])
            compare(row.color, Qt.color("#404040"))
            settle(row)
            if (data.remove)
                compare(leftOf(row, "dev_remove_button_icon_button_icon"), 16)
            if (data.icon)
                compare(leftOf(row, "dev_device_icon_icon"), data.iconX)
            compare(leftOf(row, "dev_title_text"), data.titleX)
            compare(leftOf(row, "dev_burger_button_icon_button_icon"), 452 - 16 - 24)
            const title = Find.byName(row, "dev_title_text")
            compare(title.mapToItem(row, 0, 0).x + title.width, 452 - 16 - 24 - 16)
        }

        function test_subtitleLines_data() {
            const many = "A subtitle of many words that goes on well past two lines in a column this narrow, "
                         + "and then goes on for a while longer still"
            return [
                { tag: "none: the title alone is centred", subtitle: "", titleY: 24 },
                { tag: "two lines at most", subtitle: many, titleY: 4, lines: 2 }
            ]
        }

        function test_subtitleLines(data) {
            const row = create({ subtitle: data.subtitle }).row
            const subtitle = Find.byName(row, "dev_subtitle_text")
            compare(subtitle.visible, data.subtitle !== "")
            const title = Find.byName(row, "dev_title_text")
            tryVerify(() => title.mapToItem(row, 0, 0).y === data.titleY)
            if (data.lines) {
                compare(subtitle.lineCount, data.lines)
                verify(subtitle.truncated)
                compare(subtitle.elide, Text.ElideNone)
                compare(subtitle.color, Qt.color("#adadad"))
            }
        }

        // The handle only raises the flag; the press goes on to the list beneath.
        function test_handleRaisesIsDraggingAndPassesThePress() {
            const holder = create()
            const handle = Find.byName(holder.row, "dev_burger_button_icon_button_icon")
            mousePress(handle, 12, 12)
            verify(holder.row.isDragging)
            compare(holder.row.color, Qt.color("#000000"))
            compare(holder.presses, 1)
            mouseRelease(handle, 12, 12)
            verify(holder.row.isDragging, "only the owner lowers the flag")
            holder.row.isDragging = false
            compare(holder.row.color, Qt.color("#404040"))
            compare(clickedSpy.count, 0)
        }

        function test_removeButtonKeepsItsClick() {
            const holder = create()
            mouseClick(Find.byName(holder.row, "dev_remove_button_icon_button_icon"), 12, 12)
            compare(removeSpy.count, 1)
            verify(!holder.row.isDragging)
            compare(holder.presses, 0)
        }

        // The row itself takes no press and emits nothing; its parts stay undimmed.
        function test_rowOutsideTheButtons() {
            const holder = create({ subtitle: "Office" })
            mouseClick(holder.row, 200, 34)
            compare(clickedSpy.count, 0)
            compare(removeSpy.count, 0)
            compare(holder.presses, 1)
            verify(!holder.row.isDragging)
            for (const name of ["dev_title_text", "dev_subtitle_text", "dev_device_icon_icon", "dev_remove_button_icon_button_icon"])
                compare(Find.byName(holder.row, name).opacity, 1, name)
        }
    }
}
