import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms
import "../Controls/Find.js" as Find

// The single-line and multi-line input atoms: layout by caption, the password field, focus,
// the disabled look and the multi-line character limit.
Item {
    id: testCase

    width: 600
    height: 400

    // A plain field beside the atoms: it fills and reads the clipboard, and takes Tab focus.
    TextInput {
        id: plainField

        y: 360
        width: 200
        height: 24
        activeFocusOnTab: true
    }

    Component {
        id: field

        OrvaneAtoms.AtomInput {}
    }

    Component {
        id: area

        OrvaneAtoms.AtomInputMultiLine {}
    }

    Component {
        id: digitsField

        OrvaneAtoms.AtomInput {
            validator: RegularExpressionValidator {
                regularExpression: /\d+/
            }
        }
    }

    TestCase {
        name: "AtomInputs"
        when: windowShown

        readonly property string twoLineCaption: "A caption long enough to wrap onto a second line in 300 px"

        function putOnClipboard(text) {
            plainField.text = text
            plainField.selectAll()
            plainField.copy()
        }

        function clipboardText() {
            plainField.text = ""
            plainField.paste()
            return plainField.text
        }

        function test_fieldLayoutByCaption_data() {
            return [
                { tag: "no caption", label: "", height: 24, alignment: TextInput.AlignVCenter },
                { tag: "one-line caption", label: "Name", height: 48, alignment: TextInput.AlignBottom },
                { tag: "two-line caption", label: twoLineCaption, height: 72, alignment: TextInput.AlignBottom }
            ]
        }

        function test_fieldLayoutByCaption(data) {
            const input = createTemporaryObject(field, testCase, { label: data.label, text: "typed" })
            compare(input.width, 300)
            compare(input.height, data.height)
            compare(input.verticalAlignment, data.alignment)
            const caption = Find.byName(input, "_label_text")
            compare(caption.visible, data.label !== "")
            compare(caption.y, 0)
            if (data.label !== "")
                compare(caption.color, Qt.color("#adadad"))
            // The typed line stands at the bottom under a caption, in the middle without one.
            const line = input.positionToRectangle(0)
            if (data.label === "")
                fuzzyCompare(line.y + line.height / 2, 12, 0.5)
            else
                compare(line.y + line.height, data.height)
        }

        // Copy and cut by every binding: a password field neither copies nor loses its text; a
        // plain field, the control, does both.
        function test_copyAndCut_data() {
            const rows = []
            const keys = [
                { name: "Ctrl+C", key: Qt.Key_C, modifiers: Qt.ControlModifier, copies: true },
                { name: "Ctrl+Shift+C", key: Qt.Key_C, modifiers: Qt.ControlModifier | Qt.ShiftModifier, copies: true, onlyRefused: true },
                { name: "Ctrl+Insert", key: Qt.Key_Insert, modifiers: Qt.ControlModifier, copies: true },
                { name: "Ctrl+X", key: Qt.Key_X, modifiers: Qt.ControlModifier, cuts: true },
                { name: "Ctrl+Shift+X", key: Qt.Key_X, modifiers: Qt.ControlModifier | Qt.ShiftModifier, cuts: true, onlyRefused: true },
                { name: "Shift+Delete", key: Qt.Key_Delete, modifiers: Qt.ShiftModifier, cuts: true }
            ]
            for (const key of keys) {
                rows.push(Object.assign({ tag: "password " + key.name, password: true }, key))
                // The owner may show the password; the field still keeps it to itself.
                rows.push(Object.assign({ tag: "shown password " + key.name, password: true, shown: true }, key))
                if (!key.onlyRefused)
                    rows.push(Object.assign({ tag: "plain " + key.name, password: false }, key))
            }
            return rows
        }

        function test_copyAndCut(data) {
            putOnClipboard("sentinel")
            const input = createTemporaryObject(field, testCase, { isPassword: data.password, text: "secret" })
            if (data.shown)
                input.echoMode = TextInput.Normal
            input.forceActiveFocus()
            input.selectAll()
            keyClick(data.key, data.modifiers)
            const copied = !data.password && (data.copies || data.cuts)
            compare(input.text, !data.password && data.cuts ? "" : "secret")
            compare(clipboardText(), copied ? "secret" : "sentinel")
        }

        function test_passwordFieldMasksAndTellsNothing() {
            const input = createTemporaryObject(field, testCase, { isPassword: true, text: "secret" })
            compare(input.echoMode, TextInput.Password)
            verify(input.displayText !== "secret")
            compare(input.Accessible.description, "")
            compare(input.Accessible.name, "_field")
            compare(input.Accessible.role, Accessible.EditableText)

            // Select-all, typing and paste work as usual.
            putOnClipboard("pasted")
            input.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_N)
            compare(input.text, "n")
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(input.text, "npasted")
        }

        function test_plainFieldDescribesItsText() {
            const input = createTemporaryObject(field, testCase, { text: "visible" })
            compare(input.echoMode, TextInput.Normal)
            compare(input.Accessible.description, "visible")
        }

        function test_returnGivesUpFocusOnlyForAnAcceptedText_data() {
            return [
                { tag: "rejected", text: "abc", keepsFocus: true },
                { tag: "accepted", text: "12345678901234567890123456789012345678901234567890", keepsFocus: false }
            ]
        }

        function test_returnGivesUpFocusOnlyForAnAcceptedText(data) {
            const input = createTemporaryObject(digitsField, testCase, { text: data.text })
            input.forceActiveFocus()
            input.cursorPosition = input.length
            keyClick(Qt.Key_Return)
            compare(input.activeFocus, data.keepsFocus)
            // Losing the focus scrolls back to the first character.
            if (!data.keepsFocus)
                compare(input.positionToRectangle(0).x, 0)
        }

        function test_presetTextShowsItsBeginning() {
            const input = createTemporaryObject(field, testCase, { text: "preset" })
            compare(input.cursorPosition, 0)
        }

        function test_tabPassesTheField() {
            const input = createTemporaryObject(field, testCase)
            plainField.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(!input.activeFocus)
            mouseClick(input, 100, 12)
            verify(input.activeFocus)
        }

        function test_disabledAtoms_data() {
            return [
                { tag: "AtomInput", component: field },
                { tag: "AtomInputMultiLine", component: area }
            ]
        }

        function test_disabledAtoms(data) {
            const input = createTemporaryObject(data.component, testCase, { isEnabled: false, text: "fixed" })
            compare(input.color, Qt.color("#5e5e5e"))
            verify(!input.Accessible.editable)
            mouseClick(input, 10, input.height - 10)
            keyClick(Qt.Key_Z)
            compare(input.text, "fixed")
            input.isEnabled = true
            compare(input.color, Qt.color("#dbdbdb"))
            verify(input.Accessible.editable)
        }

        function test_areaLayoutByCaption_data() {
            return [
                { tag: "no caption", label: "", caption: 0 },
                { tag: "caption", label: "Comment", caption: 20 }
            ]
        }

        // The text sits 2.5 px above the bottom edge and 2.5 px below the caption, or in the
        // middle of 5 px of margins without one.
        function test_areaLayoutByCaption(data) {
            const input = createTemporaryObject(area, testCase, { label: data.label, text: "one line" })
            compare(input.height, input.contentHeight + data.caption + 5)
            const line = input.positionToRectangle(0)
            fuzzyCompare(line.y, data.caption + 2.5, 0.5)
            compare(input.Accessible.name, "_multiline_field")
            compare(input.Accessible.description, "one line")
        }

        function test_spinnerInTheBottomRightCorner() {
            const input = createTemporaryObject(area, testCase, { text: "busy" })
            const spinner = Find.byName(input, "_spinner")
            verify(!spinner.visible)
            input.hasSpinner = true
            verify(spinner.visible)
            compare(spinner.width, 16)
            compare(spinner.x + spinner.width, input.width - 4)
            compare(spinner.y + spinner.height, input.height - 4)
        }

        function test_characterLimit_data() {
            return [
                { tag: "eleventh typed at the end", limit: 10, start: "abcdefghij", cursor: 10, paste: "",
                  typed: Qt.Key_K, text: "abcdefghij", cursorAfter: 10 },
                { tag: "three pasted after the second of eight", limit: 10, start: "abcdefgh", cursor: 2,
                  paste: "XYZ", text: "abXYcdefgh", cursorAfter: 4 },
                { tag: "no limit", limit: 0, start: "abcdefghij", cursor: 10, paste: "", typed: Qt.Key_K,
                  text: "abcdefghijk", cursorAfter: 11 }
            ]
        }

        function test_characterLimit(data) {
            const input = createTemporaryObject(area, testCase, { maximumLength: data.limit, text: data.start })
            input.forceActiveFocus()
            input.cursorPosition = data.cursor
            if (data.paste !== "") {
                putOnClipboard(data.paste)
                input.forceActiveFocus()
                keyClick(Qt.Key_V, Qt.ControlModifier)
            } else {
                keyClick(data.typed)
            }
            compare(input.text, data.text)
            compare(input.cursorPosition, data.cursorAfter)
        }

        // The cut joins the paste in one undo step: undo returns to the text before the paste
        // (not to the overflow, which would be cut again and again), redo to the cut text.
        function test_undoPassesTheCut() {
            const input = createTemporaryObject(area, testCase, { maximumLength: 10 })
            input.forceActiveFocus()
            for (const key of [Qt.Key_A, Qt.Key_B, Qt.Key_C, Qt.Key_D, Qt.Key_E, Qt.Key_F, Qt.Key_G, Qt.Key_H])
                keyClick(key)
            input.cursorPosition = 2
            putOnClipboard("XYZ")
            input.forceActiveFocus()
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(input.text, "abXYcdefgh")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(input.text, "abcdefgh")
            verify(input.canUndo)
            input.redo()
            compare(input.text, "abXYcdefgh")
        }

        function test_longerTextAssignedKeepsItsBeginning_data() {
            return [
                { tag: "cursor at the start", cursor: 0 },
                { tag: "cursor inside", cursor: 3 }
            ]
        }

        function test_longerTextAssignedKeepsItsBeginning(data) {
            const input = createTemporaryObject(area, testCase, { maximumLength: 5, text: "ab" })
            input.cursorPosition = data.cursor > input.length ? input.length : data.cursor
            input.text = "0123456789"
            compare(input.text, "01234")
            verify(input.cursorPosition <= 5)
        }
    }
}
