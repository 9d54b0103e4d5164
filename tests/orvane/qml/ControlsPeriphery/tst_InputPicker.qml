import QtQuick
import QtTest
import OrvaneTests
import Orvane.Controls as OrvaneControls
import "../Controls/Find.js" as Find

// The picker: highlighting while typing, what leaving the field keeps, picking from the list,
// replacing the model, the drop-down's size, and the pair of pickers.
Item {
    id: testCase

    width: 500
    height: 500

    // Takes the focus away from the picker.
    Item {
        id: elsewhere
    }

    TestCase {
        name: "InputPicker"
        when: windowShown

        Component {
            id: host

            Item {
                property alias picker: picker

                width: 300
                height: 400

                OrvaneControls.InputPicker {
                    id: picker

                    accessiblePrefix: "fruit"
                    model: ["Apple", "Banana"]
                    notIncludedErrorText: "Not in the list"
                }
            }
        }

        Component {
            id: doubleHost

            Item {
                property alias pair: pair

                width: 400
                height: 200

                OrvaneControls.InputPickerDouble {
                    id: pair
                }
            }
        }

        function cleanup() {
            TestClock.release()
        }

        function make(properties) {
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.picker[name] = properties[name]
            return item.picker
        }

        function field(picker) {
            return picker.input.atomInput
        }

        function focusField(picker) {
            mouseClick(field(picker), 5, field(picker).height / 2)
            verify(field(picker).activeFocus)
            tryCompare(picker.popup, "opened", true)
        }

        function leave() {
            elsewhere.forceActiveFocus()
        }

        function retype(picker, text) {
            keySequence(StandardKey.SelectAll)
            if (text === "")
                keyClick(Qt.Key_Backspace)
            for (const character of text)
                keyClick(character)
        }

        function row(picker, index) {
            return Find.byName(picker.popup.contentItem, picker.accessiblePrefix + "_option_" + index + "_area")
        }

        function test_focusOpensTheListAndClearsTheError() {
            const picker = make({})
            picker.input.errorText = "Old"
            compare(picker.popup.visible, false)
            compare(picker.popup.contentItem.count, 0, "a closed picker has no rows")
            focusField(picker)
            compare(picker.input.errorText, "")
            compare(picker.popup.contentItem.count, 2)
            compare(picker.popup.y, picker.height + 1)
        }

        function test_typingHighlights_data() {
            return [
                { tag: "prefix, other case", text: "ba", highlighted: 1, error: "" },
                { tag: "no entry", text: "x", highlighted: -1, error: "Not in the list" },
                { tag: "emptied", text: "", highlighted: 0, error: "" }
            ]
        }

        function test_typingHighlights(data) {
            const picker = make({})
            focusField(picker)
            keyClick("q")
            retype(picker, data.text)
            compare(field(picker).text, data.text)
            compare(picker.customHighlightedIndex, data.highlighted)
            compare(picker.input.errorText, data.error)
            if (data.highlighted !== -1)
                verify(Qt.colorEqual(row(picker, data.highlighted).backgroundColor, ui.ds4.bg.high))
        }

        function test_leavingKeepsOnlyAValueOfTheList_data() {
            return [
                { tag: "exact entry", model: ["Apple", "Banana"], typed: "Banana", index: 1, shown: "Banana" },
                { tag: "other case, nothing selected", model: ["Apple", "Banana"], typed: "banana", index: -1, shown: "" },
                { tag: "other case, keeps the selection", model: ["Apple", "Banana"], selected: 0, typed: "banana", index: 0, shown: "Apple" },
                { tag: "beginning only", model: ["Apple", "Banana"], typed: "Ban", index: -1, shown: "" },
                { tag: "exact entry after a longer one", model: ["Abc", "Ab"], typed: "Ab", index: 1, shown: "Ab" },
                { tag: "number entry", model: [5, 10], typed: "10", index: 1, shown: "10" }
            ]
        }

        function test_leavingKeepsOnlyAValueOfTheList(data) {
            const picker = make({ model: data.model })
            if (data.selected !== undefined)
                picker.currentIndex = data.selected
            focusField(picker)
            retype(picker, data.typed)
            // A press outside closes the list, which hands the focus to the input.
            mouseClick(testCase, 490, 490)
            compare(picker.popup.visible, false)
            compare(field(picker).activeFocus, false)
            compare(picker.currentIndex, data.index)
            compare(picker.inputPickerComboBox.currentIndex, data.index)
            compare(field(picker).text, data.shown)
            compare(picker.input.errorText, "", "the input's blank-field error is cleared again")
        }

        function test_clickOnARowSelectsIt() {
            const picker = make({ model: [5, 10], suffix: " s" })
            focusField(picker)
            compare(row(picker, 0).text, "5 s")
            compare(row(picker, 1).text, "10 s")
            mouseClick(row(picker, 0), 20, 10)
            compare(field(picker).text, "5")
            compare(picker.currentIndex, 0)
            tryCompare(picker.popup, "visible", false)
            focusField(picker)
            verify(row(picker, 0).isSelected, "the row shows the check mark")
            compare(row(picker, 1).isSelected, false)
        }

        function test_hoverHighlightsAndEnterAcceptsIt() {
            const picker = make({})
            focusField(picker)
            mouseMove(row(picker, 1), 20, 10)
            compare(picker.customHighlightedIndex, 1)
            mouseMove(testCase, 490, 490)
            compare(picker.customHighlightedIndex, 1, "the highlight stays")
            keyClick(Qt.Key_Return)
            tryCompare(picker.popup, "visible", false)
            compare(picker.currentIndex, 1)
            compare(field(picker).text, "Banana")
        }

        function test_escapeClosesTheList() {
            const picker = make({})
            focusField(picker)
            keyClick(Qt.Key_Escape)
            tryCompare(picker.popup, "visible", false)
            compare(field(picker).activeFocus, false)
        }

        function test_listSize_data() {
            return [
                { tag: "3 entries", count: 3, height: 3 * 40 + 2 },
                { tag: "20 entries", count: 20, height: 300 }
            ]
        }

        function test_listSize(data) {
            const entries = []
            for (let i = 0; i < data.count; ++i)
                entries.push("Entry " + i)
            const picker = make({ model: entries })
            focusField(picker)
            tryCompare(picker.popup, "height", data.height)
            compare(picker.popup.width, 300)
            compare(picker.popup.contentItem.contentHeight > picker.popup.height, data.count === 20)
        }

        function test_listIsAtLeast200Wide() {
            const picker = make({})
            picker.width = 150
            compare(picker.sheetActionWidth, 200)
            focusField(picker)
            compare(picker.popup.width, 200)
        }

        function test_replacingTheModel_data() {
            return [
                { tag: "selected entry moves", selected: "Banana", model: ["Cherry", "Banana"], index: 1, shown: "Banana" },
                { tag: "selected entry gone", selected: "Banana", model: ["Cherry", "Date"], index: 0, shown: "Cherry" },
                { tag: "emptied", selected: "Banana", model: [], index: -1, shown: "" },
                { tag: "nothing selected", selected: "", model: ["Cherry", "Date"], index: -1, shown: "" },
                { tag: "number entry moves", numbers: true, selected: "10", model: [1, 10], index: 1, shown: "10" }
            ]
        }

        function test_replacingTheModel(data) {
            const picker = make({ model: data.numbers ? [5, 10] : ["Apple", "Banana"] })
            if (data.selected !== "") {
                focusField(picker)
                retype(picker, data.selected)
                leave()
                compare(field(picker).text, data.selected)
            }
            picker.model = data.model
            compare(picker.currentIndex, data.index)
            compare(picker.inputPickerComboBox.currentIndex, data.index)
            compare(field(picker).text, data.shown)
            // Delivers what the change queued and lets any timer of the picker run out.
            verify(TestClock.take())
            TestClock.advance(1000)
            compare(picker.inputPickerComboBox.currentIndex, data.index, "the combo box keeps it")
        }

        function test_currentIndexFromTheUser() {
            const picker = make({})
            picker.currentIndex = 1
            compare(picker.inputPickerComboBox.currentIndex, 1)
            compare(field(picker).text, "Banana")

            const created = createTemporaryQmlObject("import Orvane.Controls\nInputPicker { model: [\"Apple\", \"Banana\"]; currentIndex: 1 }",
                                                     testCase)
            compare(field(created).text, "Banana", "a selection given at creation shows its entry")
        }

        function test_accessibility() {
            const picker = make({})
            compare(picker.Accessible.name, "fruit_input_picker_area")
            verify(Find.byName(picker, "fruit_picker_input_single_line_area"))
            focusField(picker)
            compare(picker.popup.contentItem.Accessible.name, "fruit_input_picker_popup_area")
            verify(Find.byName(picker.popup.contentItem, "fruit_delegate_1"))
            retype(picker, "ba")
            picker.Accessible.pressAction()
            compare(field(picker).text, "Banana")
            compare(picker.currentIndex, 1)

            picker.isEnabled = false
            picker.customHighlightedIndex = 0
            picker.Accessible.pressAction()
            compare(picker.currentIndex, 1, "a disabled picker is not activated")
        }

        function test_pairSplitsTheWidth() {
            const pair = createTemporaryObject(doubleHost, testCase).pair
            pair.accessiblePrefix = "range"
            compare([pair.leftPicker.x, pair.leftPicker.width], [0, 199])
            compare([pair.rightPicker.x, pair.rightPicker.width], [200, 200])
            compare(pair.height, pair.leftPicker.height)
            compare(pair.Accessible.name, "range_area")
            compare(pair.leftPicker.Accessible.name, "range_left_input_picker_area")
            compare(pair.rightPicker.Accessible.name, "range_right_input_picker_area")
        }
    }
}
