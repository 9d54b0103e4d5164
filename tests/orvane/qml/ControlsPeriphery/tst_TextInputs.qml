import QtQuick
import QtTest
import Orvane.Controls as OrvaneControls
import "../Controls/Find.js" as Find

// The single-line and multi-line form fields: validation and its translated texts, when the
// error is set and cleared, the underline, the error line and the right icon.
Item {
    id: testCase

    width: 400
    height: 400

    // Takes the focus away from the field under test.
    Item {
        id: elsewhere
    }

    TestCase {
        name: "TextInputs"
        when: windowShown

        Component {
            id: singleHost

            Item {
                property alias input: input
                property var keysSeen: []

                width: 360
                height: 200
                Keys.onPressed: event => keysSeen.push(event.key)

                OrvaneControls.InputSingleLine {
                    id: input

                    accessiblePrefix: "name"
                }
            }
        }

        Component {
            id: multiHost

            Item {
                property alias input: input

                width: 360
                height: 200

                OrvaneControls.InputMultiLine {
                    id: input

                    accessiblePrefix: "note"
                }
            }
        }

        Component {
            id: boundText

            Item {
                property string source: "first"
                property alias single: single
                property alias multi: multi

                OrvaneControls.InputSingleLine {
                    id: single

                    atomInput.text: parent.source
                }

                OrvaneControls.InputMultiLine {
                    id: multi

                    atomInputMultiLine.text: parent.source
                }
            }
        }

        function make(host, properties) {
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.input[name] = properties[name]
            return item
        }

        function fieldOf(input) {
            return input.atomInput !== undefined ? input.atomInput : input.atomInputMultiLine
        }

        function focusField(input) {
            const field = fieldOf(input)
            mouseClick(field, 5, field.height - 5)
            verify(field.activeFocus)
            return field
        }

        function leave() {
            elsewhere.forceActiveFocus()
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_checkValid_data() {
            const rows = [
                { tag: "required blank", text: "   ", error: "field_cant_be_empty" },
                { tag: "required blank under a pattern", text: "", regex: /\d+/, error: "field_cant_be_empty" },
                { tag: "optional empty", text: "", notRequired: true, error: "" },
                { tag: "pattern, default text", text: "abc", regex: /\d+/, error: "incorrect_value" },
                { tag: "pattern, own text", text: "abc", regex: /\d+/, validatorError: "Digits only", error: "Digits only" },
                { tag: "pattern as a string", text: "abc", regex: "\\d+", error: "incorrect_value" },
                { tag: "match", text: "123", regex: /\d+/, error: "" }
            ]
            const data = []
            for (const kind of [{ tag: "single", host: singleHost }, { tag: "multi", host: multiHost }])
                for (const row of rows)
                    data.push(Object.assign({}, row, { tag: kind.tag + ": " + row.tag, host: kind.host }))
            return data
        }

        // Error texts are looked up by id; without a catalogue the id itself comes back.
        function test_checkValid(data) {
            const item = make(data.host, { regex: data.regex, validatorError: data.validatorError || "" })
            const field = fieldOf(item.input)
            if (data.notRequired) {
                if (field.isRequired !== undefined)
                    field.isRequired = false
                else
                    field.required = false
            }
            field.text = data.text
            compare(item.input.checkValid(), data.error === "")
            compare(item.input.errorText, data.error === "" ? "" : data.error.includes("_") ? qsTrId(data.error) : data.error)
            compare(item.input.isValid, data.error === "")
            compare(item.input.isEmpty, data.text.trim() === "")
        }

        function test_losingFocusValidates_data() {
            return [{ tag: "single", host: singleHost }, { tag: "multi", host: multiHost }]
        }

        function test_losingFocusValidates(data) {
            const item = make(data.host, {})
            focusField(item.input)
            compare(item.input.errorText, "", "gaining focus judges nothing")
            leave()
            compare(item.input.errorText, "field_cant_be_empty")
        }

        function test_patternRefusesTypingUnlessJudgedOnFocusLoss() {
            const strict = make(singleHost, { regex: /[a-z]{3}\d/ })
            focusField(strict.input)
            type("ab1c")
            compare(strict.input.atomInput.text, "abc", "a keystroke that makes a match impossible is refused")
            keyClick(Qt.Key_Return)
            verify(strict.input.atomInput.activeFocus, "Enter does not end editing of a beginning of a match")
            type("5")
            keyClick(Qt.Key_Return)
            compare(strict.input.atomInput.activeFocus, false)
            compare(strict.input.isValid, true)

            const lenient = make(singleHost, { regex: /[a-z]{3}\d/, hasValidationOnFocusLost: true })
            focusField(lenient.input)
            type("ab1c")
            compare(lenient.input.atomInput.text, "ab1c")
            leave()
            compare(lenient.input.errorText, "incorrect_value")
            focusField(lenient.input)
            keyClick(Qt.Key_End)
            type("x")
            compare(lenient.input.atomInput.text, "ab1cx", "the pattern never limits typing")
        }

        function test_errorLifecycle_data() {
            return [
                { tag: "single", host: singleHost, keptOnCodeChange: true },
                { tag: "multi", host: multiHost, keptOnCodeChange: false }
            ]
        }

        function test_errorLifecycle(data) {
            const item = make(data.host, {})
            const field = fieldOf(item.input)
            const line = Find.byName(item.input, item.input.accessiblePrefix + (data.host === singleHost ? "_input_single_line_error_text"
                                                                                                            : "_input_multi_line_error_text"))
            const column = line.parent
            const heightWithout = item.input.height
            item.input.errorText = "Taken"
            verify(line.visible)
            compare(item.input.isValid, false)
            waitForItemPolished(column)
            compare(item.input.height, heightWithout + 4 + line.height)

            field.text = "by code"
            compare(item.input.errorText, data.keptOnCodeChange ? "Taken" : "")

            item.input.errorText = "Taken"
            focusField(item.input)
            compare(item.input.errorText, "Taken", "gaining focus keeps the error")
            keyClick("x")
            compare(item.input.errorText, "", "a user edit clears it")
            compare(line.visible, false)
            waitForItemPolished(column)
            compare(item.input.height, heightWithout)
        }

        function test_hiddenErrorLine() {
            const item = make(singleHost, { showCommentError: false })
            const heightWithout = item.input.height
            item.input.errorText = "Taken"
            compare(item.input.isValid, false)
            const line = Find.byName(item.input, "name_input_single_line_error_text")
            compare(line.visible, false)
            waitForItemPolished(line.parent)
            compare(item.input.height, heightWithout)
            verify(Qt.colorEqual(item.input.children[1].children[0].children[1].color, ui.ds3.figure.attention))
        }

        function test_singleLineUnderline_data() {
            return [
                { tag: "idle", colour: ui.ds3.figure.disabled },
                { tag: "focused", focus: true, colour: ui.ds3.figure.secondary },
                { tag: "read-only", readOnly: true, colour: ui.ds3.figure.disabled },
                { tag: "disabled", disabled: true, colour: ui.ds3.figure.secondary },
                { tag: "error", error: true, focus: true, colour: ui.ds3.figure.attention }
            ]
        }

        function test_singleLineUnderline(data) {
            const item = make(singleHost, { isEnabled: !data.disabled })
            item.input.atomInput.readOnly = !!data.readOnly
            if (data.focus)
                focusField(item.input)
            if (data.error)
                item.input.errorText = "Wrong"
            const column = item.input.children[1].children[0]
            verify(Qt.colorEqual(column.children[1].color, data.colour))
            compare(column.opacity, data.disabled ? ui.disabledOpacity : 1)
            verify(Qt.colorEqual(item.input.color, data.focus ? ui.ds4.bg.high : ui.ds4.bg.highest))
        }

        function test_multiLineUnderlineAndDisabling_data() {
            return [
                { tag: "idle", colour: ui.ds4.figure.disabled, opacity: 1 },
                { tag: "focused", focus: true, colour: ui.ds4.figure.secondary, opacity: 1 },
                { tag: "read-only", readOnly: true, colour: ui.ds4.figure.secondary, opacity: 1 },
                { tag: "disabled", disabled: true, colour: ui.ds4.figure.secondary, opacity: 0.3 }
            ]
        }

        function test_multiLineUnderlineAndDisabling(data) {
            const item = make(multiHost, { isEnabled: !data.disabled })
            const field = item.input.atomInputMultiLine
            field.readOnly = !!data.readOnly
            if (data.focus)
                focusField(item.input)
            const column = item.input.children[2]
            verify(Qt.colorEqual(column.children[1].color, data.colour))
            compare(column.opacity, data.opacity)
            compare(field.enabled, !data.disabled)
        }

        // A text with line breaks is anything; the multi-line input checks no length, and judges
        // the whole of a long text.
        function test_multiLineTakesLineBreaksAndAnyLength() {
            const item = make(multiHost, {})
            const field = item.input.atomInputMultiLine
            field.text = "first line\nsecond line\n" + "x".repeat(40000)
            verify(item.input.acceptableInput)
            verify(item.input.checkValid())
            item.input.regex = /[^!]*/
            field.text = field.text + "!"
            compare(item.input.checkValid(), false)
        }

        function test_multiLinePatternTakesEffectAtTheNextCheck() {
            const item = make(multiHost, {})
            item.input.atomInputMultiLine.text = "abc"
            item.input.regex = /\d+/
            verify(item.input.acceptableInput, "not yet in force")
            compare(item.input.checkValid(), false)
            compare(item.input.acceptableInput, false)
            focusField(item.input)
            verify(item.input.acceptableInput, "typing is judged by anything while focused")
        }

        function test_rightIcon() {
            const item = make(singleHost, {})
            const column = item.input.children[1].children[0]
            const wrapper = item.input.children[1].children[1]
            const icon = Find.byName(item.input, "name_input_single_line_icon")
            compare(icon.visible, false)
            compare(wrapper.visible, false)
            compare(column.width, 360 - 32)

            item.input.iconSource = ui.icons.Cross.M
            const clicked = createTemporaryObject(spyComponent, testCase, { target: item.input, signalName: "rightIconClicked" })
            verify(icon.visible)
            compare(column.width, 360 - 16 - 56)
            mouseClick(wrapper, 28, wrapper.height / 2)
            compare(clicked.count, 1)

            item.input.atomInput.readOnly = true
            verify(icon.visible)
            compare(wrapper.visible, false)
            compare(column.width, 360 - 32, "the column runs under the icon")
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function test_accessiblePressActionClicksTheRightIconArea() {
            const item = make(singleHost, {})
            const clicked = createTemporaryObject(spyComponent, testCase, { target: item.input, signalName: "rightIconClicked" })
            compare(item.input.Accessible.name, "name_input_single_line_area")
            item.input.Accessible.pressAction()
            compare(clicked.count, 1, "also without an icon")
            item.input.isEnabled = false
            item.input.Accessible.pressAction()
            compare(clicked.count, 1)
        }

        function test_upAndDownMoveTheCursorAndGoOn() {
            const item = make(singleHost, {})
            const field = focusField(item.input)
            type("abcdef")
            keyClick(Qt.Key_Up)
            compare(field.cursorPosition, 0)
            keyClick(Qt.Key_Down)
            compare(field.cursorPosition, 6)
            compare(item.keysSeen, [Qt.Key_Up, Qt.Key_Down])
        }

        function test_boundTextGivesTheStartingTextOnly() {
            const item = createTemporaryObject(boundText, testCase)
            compare(item.single.atomInput.text, "first")
            compare(item.multi.atomInputMultiLine.text, "first")
            item.source = "second"
            compare(item.single.atomInput.text, "first")
            compare(item.multi.atomInputMultiLine.text, "first")
        }
    }
}
