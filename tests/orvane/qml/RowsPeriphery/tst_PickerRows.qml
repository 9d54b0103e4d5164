import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Picker rows: the settings row and the navigation-bar field, each opening a drop-down of option
// rows below itself and reporting the chosen entry.
Item {
    id: testCase

    width: 400
    height: 700

    TestCase {
        name: "PickerRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 100
            }
        }

        Component {
            id: pickerType

            OrvaneRows.SettingsTitleSecondaryPicker {
                accessiblePrefix: "speed"
                title: "Playback speed"
            }
        }

        Component {
            id: navBarType

            OrvaneRows.SettingsNavBarPicker {}
        }

        readonly property var threeSpeeds: ["0.5x", "1x", "2x"]

        function entries(count) {
            return Array.from({ length: count }, (_, i) => "Entry " + i)
        }

        function cleanup() {
            TestClock.release()
        }

        function make(type, properties) {
            mouseMove(testCase, 390, 690)
            const host = createTemporaryObject(backdrop, testCase)
            const row = createTemporaryObject(type, host, properties)
            const isNavBar = type === navBarType
            const combobox = Find.byName(row, isNavBar ? row.accessiblePrefix + "_combo_box"
                                                       : row.accessiblePrefix + "_settings_title_secondary_picker_combobox")
            return { host: host, row: row, combobox: combobox, popup: combobox.popup }
        }

        function part(item, name) {
            return Find.byName(item.row, item.row.accessiblePrefix + name)
        }

        // The option rows that exist, in the list's order.
        function options(item) {
            const rows = Find.findAll(item.popup.contentItem, child => child.isSelected !== undefined && child.imageSize !== undefined)
            return rows.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
        }

        // Opens and lets the option list and the container's columns around it lay out.
        function openByClick(item, target) {
            mouseClick(target || item.row)
            tryCompare(item.popup, "opened", true)
            const list = Find.findAll(item.popup.contentItem, child => child.model === item.combobox.delegateModel)[0]
            for (let layout = list; layout !== item.popup.contentItem; layout = layout.parent)
                waitForItemPolished(layout)
        }

        function inRow(child, item) {
            return child.mapToItem(item.row, 0, 0)
        }

        function test_rowHeightAndValue_data() {
            return [
                { tag: "entry", properties: { model: threeSpeeds, currentIndex: 1 }, value: "1x", height: 68 },
                { tag: "empty model", properties: {}, value: "", height: 54 },
                { tag: "mapped entry", properties: { model: threeSpeeds, currentIndex: 2, valueModifierCallback: v => "Speed " + v },
                  value: "Speed 2x", height: 68 },
                { tag: "initial delegate", properties: { model: threeSpeeds, currentIndex: -1, initialDelegate: { value: "Choose" } },
                  value: "Choose", height: 68 },
                { tag: "initial delegate without value", properties: { model: threeSpeeds, currentIndex: -1, initialDelegate: {} },
                  value: "", height: 54 },
                { tag: "nothing chosen", properties: { model: threeSpeeds, currentIndex: -1 }, value: "", height: 54 },
                { tag: "own value", properties: { value: "Manual" }, value: "Manual", height: 68 },
                { tag: "index past the entries", properties: { model: threeSpeeds, currentIndex: 5 }, value: "", height: 54 }
            ]
        }

        function test_rowHeightAndValue(data) {
            const item = make(pickerType, data.properties)
            const caption = part(item, "_settings_title_secondary_picker_title_text")
            const value = part(item, "_settings_title_secondary_picker_current_value_text")
            const icon = part(item, "_settings_title_secondary_picker_icon")
            compare(item.row.height, data.height)
            compare(value.visible, data.value !== "")
            compare(value.text, data.value)
            compare(caption.text, "Playback speed")
            // The texts stand in the middle, from 16 px after the left edge to 16 px before the icon.
            compare(inRow(caption, item).y, data.value === "" ? 17 : 12)
            compare(inRow(caption, item).x, 16)
            compare(inRow(caption, item).x + caption.width, 300 - 16 - 16 - 16)
            compare(inRow(icon, item).x, 300 - 16 - 16)
            compare(inRow(icon, item).y, (data.height - 16) / 2)
            compare(icon.source, ui.icons.Picker.S)
        }

        // Three 32 px options 1 px apart, in a drop-down 1 px below the row and as wide; the current
        // entry carries the check mark and the selection background.
        function test_openingShowsTheOptionsBelowTheRow() {
            const item = make(pickerType, { model: threeSpeeds, currentIndex: 1, valueModifierCallback: v => "Speed " + v })
            compare(options(item).length, 0, "no option rows while closed")
            compare(item.popup.height, 0)
            openByClick(item)
            const popupTopLeft = item.popup.contentItem.mapToItem(item.row, 0, 0)
            compare(popupTopLeft.x, 0)
            compare(popupTopLeft.y, 68 + 1)
            compare(item.popup.width, 300)
            compare(item.popup.height, 98)
            const rows = options(item)
            compare(rows.length, 3)
            compare(rows.map(row => row.text), ["Speed 0.5x", "Speed 1x", "Speed 2x"])
            compare(rows.map(row => row.height), [32, 32, 32])
            compare(rows.map(row => row.mapToItem(item.row, 0, 0).y - 69), [0, 33, 66])
            compare(rows.map(row => row.isSelected), [false, true, false])
            verify(Qt.colorEqual(rows[1].color, ui.ds4.special.selection))
            verify(Qt.colorEqual(rows[0].color, ui.ds4.bg.highest))
            compare(rows[1].accessiblePrefix, "speed_settings_title_secondary_picker_option_1")
            verify(Find.byName(item.popup.contentItem, "speed_settings_title_secondary_picker_option_1_settings_single_selection_checkbox_icon").visible)
            compare(Find.findAll(item.popup.contentItem, child => child.Accessible.name === "speed_settings_picker_popup_area").length, 1)
            compare(item.row.activeFocus, true, "the click gave the row the focus")

            mouseClick(item.row)
            tryCompare(item.popup, "visible", false)
            compare(options(item).length, 0, "closing releases the option rows")
            compare(item.popup.height, 0)
        }

        function test_noEntryChecked() {
            const item = make(pickerType, { model: threeSpeeds, currentIndex: -1, initialDelegate: { value: "Choose" } })
            openByClick(item)
            compare(options(item).map(row => row.isSelected), [false, false, false])
        }

        // The host's callback runs while the drop-down still shows; it closes afterwards. Only the
        // default callback moves the current entry.
        function test_choosingAnEntry_data() {
            return [
                { tag: "default callback", own: false, index: 2 },
                { tag: "callback that does nothing", own: true, index: 1 }
            ]
        }

        function test_choosingAnEntry(data) {
            const calls = []
            const item = make(pickerType, { model: threeSpeeds, currentIndex: 1 })
            const defaultCallback = item.row.selectCallback
            item.row.selectCallback = index => {
                calls.push([index, item.popup.visible])
                if (!data.own)
                    defaultCallback(index)
            }
            openByClick(item)
            mouseClick(options(item)[2])
            compare(calls, [[2, true]])
            tryCompare(item.popup, "visible", false)
            compare(item.row.currentIndex, data.index)
            compare(part(item, "_settings_title_secondary_picker_current_value_text").text, threeSpeeds[data.index])
        }

        // 33 n - 1 px for n entries, up to 300 px, beyond which the content scrolls; the comment
        // footer adds its row and 16 px.
        function test_dropDownHeight_data() {
            return [
                { tag: "nine entries", count: 9, comment: "", height: 296, content: 296 },
                { tag: "ten entries", count: 10, comment: "", height: 300, content: 329 },
                { tag: "three entries and a comment", count: 3, comment: "Saved on the device", height: 142, content: 142 },
                { tag: "nine entries and a comment", count: 9, comment: "Saved on the device", height: 300, content: 340 },
                { tag: "empty model", count: 0, comment: "", height: 0, content: 0 },
                { tag: "empty model and a comment", count: 0, comment: "Saved on the device", height: 44, content: 44 }
            ]
        }

        function test_dropDownHeight(data) {
            const item = make(pickerType, { model: entries(data.count), commentText: data.comment })
            openByClick(item)
            compare(item.popup.height, data.height)
            compare(item.popup.contentItem.contentHeight, data.content)
            const comment = Find.byName(item.popup.contentItem, "speed_settings_title_secondary_picker_comment_text")
            compare(comment.visible, data.comment !== "")
            if (data.comment !== "") {
                const commentRow = comment.parent.parent
                compare(commentRow.height, 28)
                const list = Find.findAll(item.popup.contentItem, child => child.Accessible.name === "speed_settings_picker_popup_area")[0]
                const inList = commentRow.mapToItem(list.contentItem, 0, 0)
                compare(inList.x, 16)
                compare(inList.y, Math.max(0, 33 * data.count - 1) + 8)
                compare(commentRow.width, 300 - 32)
            }
            if (data.content > data.height) {
                const last = options(item)[data.count - 1]
                const before = last.mapToItem(null, 0, 0).y
                mouseWheel(item.popup.contentItem, 150, 150, 0, -120)
                tryVerify(() => last.mapToItem(null, 0, 0).y < before, 5000, "the content scrolls")
            }
        }

        function test_disabledRow() {
            const item = make(pickerType, { model: threeSpeeds, isEnabled: false })
            verify(TestClock.take())
            mouseClick(item.row)
            compare(item.host.leftPresses, 1, "the press went past the disabled row")
            TestClock.advance(1000)
            compare(item.popup.visible, false)
            compare(part(item, "_settings_title_secondary_picker_title_text").parent.opacity, ui.disabledOpacity)
            compare(part(item, "_settings_title_secondary_picker_icon").opacity, 1)
            compare(item.row.opacity, 1)
            item.combobox.Accessible.pressAction()
            compare(item.popup.visible, false)

            item.row.isEnabled = true
            item.combobox.Accessible.pressAction()
            TestClock.advance(200)
            verify(item.popup.opened)
            item.combobox.Accessible.pressAction()
            TestClock.advance(200)
            verify(!item.popup.visible)
            item.row.Accessible.pressAction()
            TestClock.advance(200)
            verify(item.popup.opened, "the row's own action toggles like a click")
        }

        function test_pressDimsTheRow() {
            const item = make(pickerType, { model: threeSpeeds })
            mousePress(item.row, 100, 30)
            compare(item.row.opacity, 0.6)
            mouseRelease(item.row, 100, 30)
            compare(item.row.opacity, 1)
            compare(item.host.leftPresses, 0, "the combo box lets the press through to the row only")
        }

        function test_navBarDefaults() {
            const item = make(navBarType, {})
            const field = item.combobox.parent
            const text = part(item, "_combo_box_text")
            const chevron = part(item, "_combo_box_icon")
            compare(item.row.Accessible.name, "navbar_picker")
            compare(item.row.height, 48)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.high))
            compare(field.mapToItem(item.row, 0, 0), Qt.point(16, 0))
            compare(field.width, 300 - 32)
            compare(field.height, 40)
            compare(text.text, "")
            compare(chevron.source, ui.icons.ChevronDown.S)
            compare(chevron.mapToItem(field, 0, 0), Qt.point(268 - 13 - 16, 12))
            compare(text.mapToItem(field, 0, 0).x, 12)
            compare(text.width, 268 - 13 - 16 - 12 - 12)
            item.row.closePicker()
            compare(item.popup.visible, false)
        }

        // The field shows the entry itself after the title; the option rows show the mapped texts
        // and are named after them.
        function test_navBarTexts_data() {
            return [
                { tag: "entry", currentIndex: 1, field: "Speed: 1x" },
                { tag: "no entry at the index", currentIndex: 3, field: "Speed: " }
            ]
        }

        function test_navBarTexts(data) {
            const item = make(navBarType, { title: "Speed: ", model: threeSpeeds, currentIndex: data.currentIndex,
                                            valueModifierCallback: v => v === "1x" ? "Normal" : v })
            compare(part(item, "_combo_box_text").text, data.field)
            openByClick(item, item.combobox)
            const rows = options(item)
            compare(rows.map(row => row.text), ["0.5x", "Normal", "2x"])
            compare(rows.map(row => row.accessiblePrefix), ["navbar_picker0.5x", "navbar_pickerNormal", "navbar_picker2x"])
            compare(rows.map(row => row.isSelected), [false, data.currentIndex === 1, false])
            compare(item.popup.contentItem.mapToItem(item.combobox, 0, 0), Qt.point(0, 41))
            compare(item.popup.width, 268)
            compare(item.popup.height, 98)
        }

        function test_navBarSameTextsShareNames() {
            const item = make(navBarType, { model: ["Day", "Day"] })
            openByClick(item, item.combobox)
            compare(options(item).map(row => row.accessiblePrefix), ["navbar_pickerDay", "navbar_pickerDay"])
        }

        function test_navBarChoosing() {
            const calls = []
            const item = make(navBarType, { model: threeSpeeds, selectCallback: index => calls.push([index, item.popup.visible]) })
            openByClick(item, item.combobox)
            mouseClick(options(item)[2])
            compare(calls, [[2, true]])
            tryCompare(item.popup, "visible", false)
            compare(item.row.currentIndex, 0, "the callback did not move it")
            compare(item.combobox.currentIndex, 0)

            item.row.selectCallback = index => item.row.currentIndex = index
            openByClick(item, item.combobox)
            mouseClick(options(item)[1])
            tryCompare(item.popup, "visible", false)
            compare(item.row.currentIndex, 1)
            compare(item.combobox.currentIndex, 0, "the combo box's own entry is untouched")
            compare(part(item, "_combo_box_text").text, "1x")
        }

        // Opening fades the drop-down in over 200 ms while the chevron turns over and the field
        // darkens; closing reverses all three. Half way each property is between its ends.
        function test_navBarTransitions() {
            const item = make(navBarType, { model: threeSpeeds })
            const chevron = part(item, "_combo_box_icon")
            const content = item.combobox.contentItem
            const isColour = colour => Qt.colorEqual(content.color, colour)
            const between = (value, low, high) => value > low && value < high
            verify(TestClock.take())

            mouseClick(item.combobox)
            verify(item.popup.visible)
            verify(!item.popup.opened)
            TestClock.advance(100)
            mouseClick(item.combobox)
            verify(item.popup.visible, "a click while opening opens, it does not close")
            verify(between(item.popup.opacity, 0, 1), "fading in")
            verify(between(chevron.rotation, 0, 180), "turning over")
            verify(!isColour(ui.ds4.bg.highest) && !isColour(ui.ds4.bg.base), "darkening")
            TestClock.advance(99)
            verify(!item.popup.opened)
            TestClock.advance(1)
            verify(item.popup.opened)
            compare(item.popup.opacity, 1)
            compare(chevron.rotation, 180)
            verify(isColour(ui.ds4.bg.base))

            mouseClick(item.combobox)
            verify(!item.popup.opened)
            TestClock.advance(100)
            verify(item.popup.visible)
            verify(between(item.popup.opacity, 0, 1), "fading out")
            verify(between(chevron.rotation, 0, 180), "turning back")
            TestClock.advance(100)
            verify(!item.popup.visible)
            compare(chevron.rotation, 0)
            verify(isColour(ui.ds4.bg.highest))
        }

        function test_navBarDisabled() {
            const item = make(navBarType, { title: "Speed: ", model: threeSpeeds, isEnabled: false })
            verify(TestClock.take())
            mouseClick(item.combobox)
            compare(item.host.leftPresses, 1, "the press went past the disabled field")
            TestClock.advance(1000)
            compare(item.popup.visible, false)
            compare(part(item, "_combo_box_text").opacity, ui.disabledOpacity)
            compare(part(item, "_combo_box_icon").opacity, ui.disabledOpacity)
            verify(Qt.colorEqual(item.combobox.contentItem.color, ui.ds4.bg.highest))

            item.row.isEnabled = true
            mouseClick(item.combobox)
            TestClock.advance(200)
            verify(item.popup.opened)
            item.row.isEnabled = false
            item.row.closePicker()
            TestClock.advance(200)
            verify(!item.popup.visible)
        }
    }
}
