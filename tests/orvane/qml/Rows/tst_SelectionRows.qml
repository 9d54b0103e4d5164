import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Option rows: the compact row with its image square, the row with icon and check mark, and the
// multi-selection row with its check box. None changes its own selection.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "SelectionRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: small

            OrvaneRows.SettingsSingleSelectionSmall {}
        }

        Component {
            id: single

            OrvaneRows.SettingsSingleSelection {}
        }

        Component {
            id: multi

            OrvaneRows.SettingsMultiSelection {}
        }

        Component {
            id: reference

            Orvane.Text {
                aStyle: ui.ds4.text.body.LRegular
                wrapMode: Text.NoWrap
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function make(type, properties) {
            mouseMove(testCase, 390, 290)
            const host = createTemporaryObject(backdrop, testCase)
            const row = createTemporaryObject(type, host, properties)
            const titleColumn = Find.findAll(row, item => item.columnHeight !== undefined)[0]
            if (titleColumn)
                waitForItemPolished(titleColumn.children[1])
            return { host: host, row: row }
        }

        function part(row, name) {
            return Find.byName(row, row.accessiblePrefix + name)
        }

        function at(item, row) {
            return item.mapToItem(row, 0, 0)
        }

        function test_smallRowLayout_data() {
            return [
                { tag: "plain", properties: {}, height: 32, textX: 16 },
                { tag: "placeholder", properties: { placeholder: ui.icons.Video.M }, height: 48, textX: 72, square: 40 },
                { tag: "larger square", properties: { placeholder: ui.icons.Video.M, imageSize: "64x64" }, height: 48, textX: 96, square: 64 }
            ]
        }

        function test_smallRowLayout(data) {
            const item = make(small, Object.assign({ text: "1.5X" }, data.properties))
            const text = part(item.row, "_settings_single_selection_option_text")
            compare(item.row.height, data.height)
            compare(at(text, item.row).x, data.textX)
            compare(at(text, item.row).x + text.width, 300 - 16)
            if (data.square) {
                const square = Find.findAll(item.row, child => child.imageSize !== undefined && child.radius === 4)[0]
                compare(square.width, data.square)
                compare(at(square, item.row).x, 16)
                compare(at(square, item.row).y, (48 - data.square) / 2)
                tryVerify(() => Find.byName(item.row, "_settings_single_selection_option_placeholder_icon").isReady)
            }
        }

        function test_selectingTheSmallRowTakesRoomFromTheText() {
            const width = createTemporaryObject(reference, testCase, { text: "Normal speed" }).width
            const item = make(small, { text: "Normal speed" })
            item.row.width = width + 32
            const text = part(item.row, "_settings_single_selection_option_text")
            const check = part(item.row, "_settings_single_selection_checkbox_icon")
            verify(!text.truncated, "the text just fits")
            verify(!check.visible)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest))
            item.row.isSelected = true
            verify(check.visible)
            compare(check.source, ui.icons.Check.M)
            verify(Qt.colorEqual(check.color, ui.ds4.figure.interactive))
            compare(at(check, item.row).x, item.row.width - 16 - 24)
            compare(at(text, item.row).x + text.width, item.row.width - 56)
            tryVerify(() => text.truncated, 5000, "a text that just fitted is now elided")
            verify(Qt.colorEqual(item.row.color, ui.ds4.special.selection))
            item.row.isSelected = false
            tryVerify(() => !text.truncated)
        }

        function test_smallRowTextColour_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, colour: ui.ds4.figure.base },
                { tag: "attention", status: ui.ds4.status.ATTENTION, colour: ui.ds4.figure.attention },
                { tag: "warning", status: ui.ds4.status.WARNING, colour: ui.ds4.figure.base }
            ]
        }

        function test_smallRowTextColour(data) {
            const item = make(small, { text: "Delete", status: data.status })
            verify(Qt.colorEqual(part(item.row, "_settings_single_selection_option_text").color, data.colour))
        }

        function test_heights_data() {
            return [
                { tag: "single, empty", type: single, title: "", subtitle: "", height: 24 },
                { tag: "single, title", type: single, title: "Wi-Fi", subtitle: "", height: 48 },
                { tag: "single, both", type: single, title: "Wi-Fi", subtitle: "Connected", height: 68 },
                { tag: "multi, empty", type: multi, title: "", subtitle: "", height: 54 },
                { tag: "multi, title", type: multi, title: "Wi-Fi", subtitle: "", height: 54 },
                { tag: "multi, both", type: multi, title: "Wi-Fi", subtitle: "Connected", height: 68 }
            ]
        }

        function test_heights(data) {
            const item = make(data.type, { title: data.title, subtitle: data.subtitle })
            compare(item.row.height, data.height)
        }

        // The texts end 56 px before the right edge whether or not the row is selected.
        function test_textsEndBeforeTheRightElement_data() {
            return [
                { tag: "single", type: single, prefix: "_settings_single_selection", iconPart: "_settings_single_selection_icon" },
                { tag: "multi", type: multi, prefix: "_settings_multi_selection", iconPart: "_settings_multi_selection" }
            ]
        }

        function test_textsEndBeforeTheRightElement(data) {
            const item = make(data.type, { title: "Wi-Fi", subtitle: "Connected" })
            const title = part(item.row, data.prefix + "_title_text")
            compare(at(title, item.row).x, 16)
            compare(at(title, item.row).x + title.width, 300 - 56)
            item.row.isSelected = true
            compare(at(title, item.row).x + title.width, 300 - 56)
            item.row.icon = ui.icons.Info.M
            const icon = part(item.row, data.iconPart + "_icon")
            compare(at(icon, item.row).x, 16)
            compare(at(title, item.row).x, 56)
            verify(Qt.colorEqual(item.row.color, ui.ds4.special.selection))
        }

        function test_singleRowIconColour_data() {
            const s = ui.ds4.status
            const f = ui.ds4.figure
            return [
                { tag: "default", status: s.DEFAULT, colour: f.base },
                { tag: "positive", status: s.POSITIVE, colour: f.positiveContrast },
                { tag: "warning", status: s.WARNING, colour: f.warningContrast },
                { tag: "attention", status: s.ATTENTION, colour: f.attention },
                { tag: "hazard", status: s.HAZARD, colour: f.base }
            ]
        }

        function test_singleRowIconColour(data) {
            const item = make(single, { title: "Wi-Fi", subtitle: "Connected", icon: ui.icons.Info.M, status: data.status })
            verify(Qt.colorEqual(part(item.row, "_settings_single_selection_icon_icon").color, data.colour))
            compare(item.row.statusMapper, data.colour)
            verify(Qt.colorEqual(part(item.row, "_settings_single_selection_title_text").color, ui.ds4.figure.base))
            verify(Qt.colorEqual(part(item.row, "_settings_single_selection_subtitle_text").color, ui.ds4.figure.secondary))
        }

        function test_multiRowCheckBox() {
            const item = make(multi, { title: "Wi-Fi" })
            const box = part(item.row, "_settings_multi_selection_checkbox_button_icon")
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "clicked" })
            compare(box.source, Orvane.Style.icons.Square.M)
            verify(Qt.colorEqual(box.color, ui.ds4.figure.nonessential))
            compare(at(box, item.row).x, 300 - 16 - 24)

            mouseClick(box, 12, 12)
            compare(clicked.count, 1)
            mouseClick(item.row, 100, 20)
            compare(clicked.count, 2)
            compare(item.row.isChecked, false, "the host changes the state")
            compare(box.source, Orvane.Style.icons.Square.M)
            item.row.isChecked = true
            compare(box.source, Orvane.Style.icons.Checkbox.M)
            verify(Qt.colorEqual(box.color, ui.ds4.figure.interactive))

            mousePress(box, 12, 12)
            compare(box.opacity, ui.hoveredOpacity)
            compare(item.row.opacity, 1, "pressing the check box leaves the row at full opacity")
            mouseRelease(box, 12, 12)
            mousePress(item.row, 100, 20)
            compare(item.row.opacity, 0.6)
            mouseRelease(item.row, 100, 20)

            item.row.interactive = false
            mouseClick(item.row, 100, 20)
            compare(clicked.count, 4)
            mouseClick(box, 12, 12)
            compare(clicked.count, 5, "the check box still reports")
        }

        function test_disabledRows_data() {
            return [
                { tag: "small", type: small, properties: { text: "1X", isSelected: true, placeholder: ui.icons.Video.M },
                  parts: ["_settings_single_selection_option_text", "_settings_single_selection_checkbox_icon"] },
                { tag: "single", type: single, properties: { title: "A", subtitle: "B", icon: ui.icons.Info.M, isSelected: true },
                  parts: ["_settings_single_selection_title_text", "_settings_single_selection_subtitle_text",
                          "_settings_single_selection_icon_icon", "_settings_single_selection_checkbox_icon"] },
                { tag: "multi", type: multi, properties: { title: "A", subtitle: "B", icon: ui.icons.Info.M },
                  parts: ["_settings_multi_selection_title_text", "_settings_multi_selection_subtitle_text",
                          "_settings_multi_selection_icon", "_settings_multi_selection_checkbox_button_icon"] }
            ]
        }

        function test_disabledRows(data) {
            const item = make(data.type, Object.assign({ isEnabled: false }, data.properties))
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "clicked" })
            mouseClick(item.row, 100, item.row.height / 2)
            for (const name of data.parts)
                compare(part(item.row, name).opacity, ui.disabledOpacity, name)
            if (data.type === multi) {
                const box = part(item.row, "_settings_multi_selection_checkbox_button_icon")
                mouseClick(box, 12, 12)
                compare(item.host.leftPresses, 1, "the disabled check box swallows its press")
            }
            compare(clicked.count, 0)
            compare(item.row.opacity, 1)
        }
    }
}
