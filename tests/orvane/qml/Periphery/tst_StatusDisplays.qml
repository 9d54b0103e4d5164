import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms
import "../Controls/Find.js" as Find

// The status icon line and the status strip.
Item {
    id: testCase

    readonly property string iconFolder: "qrc:/qt/qml/Orvane/graphics/icons/"

    width: 600
    height: 400

    Component {
        id: statusIcons

        OrvaneAtoms.AtomStatusIcons {
            accessiblePrefix: "device"
        }
    }

    Component {
        id: statusRow

        Item {
            property alias row: row

            width: 300
            height: 100

            OrvaneAtoms.StatusRow {
                id: row
            }
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "StatusDisplays"
        when: windowShown

        function iconsOf(item) {
            return Find.findAll(item, child => child.name_of_icon !== undefined)
        }

        function test_iconLineSize_data() {
            const two = [{ source: iconFolder + "User-S.svg" }, { source: iconFolder + "Pet-S.svg" }]
            return [
                { tag: "nothing", model: [], text: "", width: 400, visible: false, height: 0 },
                { tag: "text alone", model: [], text: "Online", width: 400, visible: true, height: 20 },
                { tag: "one line", model: two, text: "x", width: 400, visible: true, height: 20 },
                { tag: "one element a line", model: two, text: "x", width: 20, visible: true, height: 68 }
            ]
        }

        function test_iconLineSize(data) {
            const item = createTemporaryObject(statusIcons, testCase, { model: data.model, text: data.text })
            item.width = data.width
            compare(item.visible, data.visible)
            tryCompare(item, "height", data.height)
            if (data.tag === "one line") {
                const icons = iconsOf(item)
                compare(icons.map(icon => icon.x), [0, 24])
                compare(icons[0].width, 16)
                compare(item.endText.x, 48)
            }
        }

        function test_iconTintNameAndDimming() {
            // The XL picture does not exist: only its name is of interest.
            ignoreWarning(/BellSound-XL\.svg/)
            ignoreWarning(/BellSound-XL\.svg/)
            const item = createTemporaryObject(statusIcons, testCase, {
                model: [
                    { source: iconFolder + "BellSound-S.svg" },
                    { source: iconFolder + "Vehicle-S.svg", color: "#ff725c" },
                    { source: iconFolder + "BellSound-XL.svg", color: "" }
                ],
                text: "3 events"
            })
            const icons = iconsOf(item)
            compare(icons.map(icon => icon.name_of_icon), ["bellsound", "vehicle", "bellsound-"])
            compare(icons.map(icon => icon.color.toString()), ["#5ae4af", "#ff725c", "#5ae4af"])
            verify(Find.byName(item, "device_bellsound_icon"))
            verify(Find.byName(item, "device_vehicle_icon"))
            compare(item.Accessible.name, "device_atom_status_icons_area")
            compare(Find.byName(item, "device_atom_status_icons_end_text").text, "3 events")

            item.isEnabled = false
            compare(icons.map(icon => icon.opacity), [0.3, 0.3, 0.3])
            compare(item.endText.opacity, 1)
        }

        function test_entryWithoutSourceKeepsItsSlot() {
            const item = createTemporaryObject(statusIcons, testCase, {
                model: [{}, { source: iconFolder + "Pet-S.svg" }]
            })
            const icons = iconsOf(item)
            compare(icons.length, 2)
            compare(icons[0].width, 16)
            compare(icons[1].x, 24)
            compare(icons[1].name_of_icon, "pet")
            compare(icons[0].color, Qt.color("#5ae4af"))
        }

        function test_rowColour_data() {
            return [
                { tag: "DEFAULT", status: 0, color: "#ffffff" },
                { tag: "SECONDARY", status: 1, color: "#ffffff" },
                { tag: "POSITIVE", status: 2, color: "#ffffff" },
                { tag: "WARNING", status: 3, color: "#f8df52" },
                { tag: "ATTENTION", status: 5, color: "#ff725c" },
                { tag: "INFO", status: 14, color: "#03a9f4" },
                { tag: "outside the table", status: 99, color: "#ffffff" }
            ]
        }

        function test_rowColour(data) {
            const row = createTemporaryObject(statusRow, testCase).row
            row.text = "Message"
            row.status = data.status
            compare(row.color, Qt.color(data.color))
            compare(Find.byName(row, "_status_row_text").color, Qt.color("#000000"))
        }

        function test_rowTextWidth_data() {
            const longMessage = "A message far too long to fit on one line of a strip three hundred pixels wide"
            return [
                { tag: "long", text: longMessage, iconVisible: false, width: 268, truncated: true },
                { tag: "long beside an icon", text: longMessage, iconVisible: true, width: 264, truncated: true },
                { tag: "short", text: "Saved", iconVisible: false, truncated: false }
            ]
        }

        function test_rowTextWidth(data) {
            const row = createTemporaryObject(statusRow, testCase).row
            row.text = data.text
            row.isIconVisible = data.iconVisible
            const text = Find.byName(row, "_status_row_text")
            waitForItemPolished(text.parent)
            compare(row.width, 300)
            compare(row.height, 20)
            compare(text.truncated, data.truncated)
            if (data.width !== undefined) {
                compare(text.width, data.width)
            } else {
                compare(text.width, text.implicitWidth)
                verify(text.width < 100)
            }
            // Centred on the strip.
            fuzzyCompare(text.mapToItem(row, 0, 0).x + text.width / 2, 150, 1)
        }

        function test_rowClicks_data() {
            return [
                { tag: "not interactive", interactive: false, isEnabled: true, clicks: 0, presses: 0, cursor: Qt.ArrowCursor },
                { tag: "interactive", interactive: true, isEnabled: true, clicks: 1, presses: 1, cursor: Qt.PointingHandCursor },
                { tag: "interactive but disabled", interactive: true, isEnabled: false, clicks: 0, presses: 0, cursor: Qt.ArrowCursor }
            ]
        }

        function test_rowClicks(data) {
            const row = createTemporaryObject(statusRow, testCase).row
            row.text = "Tap to retry"
            row.interactive = data.interactive
            row.isEnabled = data.isEnabled
            compare(row.opacity, data.isEnabled ? 1 : 0.3)
            const area = Array.from(row.children).find(child => child.cursorShape !== undefined)
            compare(area.cursorShape, data.cursor)
            clickedSpy.target = row
            clickedSpy.clear()
            mouseClick(row, 150, 10)
            compare(clickedSpy.count, data.clicks)
            clickedSpy.clear()
            row.Accessible.pressAction()
            compare(clickedSpy.count, data.presses)
        }

        function test_rowHiddenWithoutText() {
            const row = createTemporaryObject(statusRow, testCase).row
            verify(!row.visible)
            row.icon = iconFolder + "Pet-S.svg"
            verify(!row.visible)
            compare(Find.findAll(row, child => child.source !== undefined).length, 0)
            row.text = "Now visible"
            verify(row.visible)
            compare(row.Accessible.name, "_status_row_area")
        }
    }
}
