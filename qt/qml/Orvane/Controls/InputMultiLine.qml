import QtQuick
import QtQuick.Controls as QQC
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms

// A wrapping form field: the text area of the atoms module on a panel, with a 1 px underline
// and an error line below it. The text is judged against `regex` and requiredness when the area
// loses focus, with translated error texts; any change of the text clears the error.
OrvaneControl {
    id: inputMultiLine

    readonly property alias acceptableInput: inputValidator.acceptableInput
    readonly property alias atomInputMultiLine: atomInputMultiLine
    property alias errorText: commentError.text
    readonly property bool isEmpty: atomInputMultiLine.text.trim() === ""
    readonly property bool isValid: errorText === ""
    property var labelText
    // A RegExp, or a pattern string.
    property var regex
    property var validatorError: ""

    // Judges the current text, sets or clears `errorText` and tells whether the text is valid.
    function checkValid() {
        if (hasRegex())
            validator.regularExpression = pattern(regex)
        if (atomInputMultiLine.text.trim() === "" && atomInputMultiLine.required)
            errorText = qsTrId("field_cant_be_empty")
        else if (!acceptableInput)
            errorText = validatorError !== "" ? validatorError : qsTrId("incorrect_value")
        else
            errorText = ""
        return isValid
    }

    function hasRegex() {
        return regex !== undefined && regex !== null && regex !== ""
    }

    function pattern(value) {
        return typeof value === "string" ? new RegExp(value) : value
    }

    __version__: 4.17
    width: parent ? parent.width : 0
    implicitHeight: column.height + 24

    Accessible.name: accessiblePrefix + "_input_multi_line_area"
    Accessible.checkable: visible && isEnabled

    Component.onCompleted: {
        // A binding that a user put on the area's text supplies the starting text only.
        atomInputMultiLine.text = atomInputMultiLine.text
    }

    Rectangle {
        anchors.fill: parent
        color: atomInputMultiLine.activeFocus && !atomInputMultiLine.readOnly ? ui.ds4.bg.high : ui.ds4.bg.highest
    }

    Column {
        id: column

        // Enabled as an item and by `isEnabled`.
        readonly property bool isActive: enabled && inputMultiLine.isEnabled

        y: 12
        width: parent.width
        opacity: isActive ? 1 : ui.disabledOpacity
        spacing: 4

        OrvaneAtoms.AtomInputMultiLine {
            id: atomInputMultiLine

            x: 16
            width: parent.width - 32
            accessiblePrefix: inputMultiLine.accessiblePrefix + "_input_multi_line"
            isEnabled: inputMultiLine.isEnabled
            label: inputMultiLine.labelText === undefined ? "" : inputMultiLine.labelText
            required: true

            onActiveFocusChanged: {
                if (inputMultiLine.hasRegex())
                    validator.regularExpression = activeFocus ? validator.anyText : inputMultiLine.pattern(inputMultiLine.regex)
                if (!activeFocus)
                    inputMultiLine.checkValid()
            }
            onTextChanged: inputMultiLine.errorText = ""
        }

        Rectangle {
            id: underLine

            x: 16
            width: atomInputMultiLine.width
            height: 1
            color: {
                if (!inputMultiLine.isValid)
                    return ui.ds4.figure.attention
                if (column.isActive && !atomInputMultiLine.activeFocus && !atomInputMultiLine.readOnly)
                    return ui.ds4.figure.disabled
                return ui.ds4.figure.secondary
            }
        }

        Orvane.Text {
            id: commentError

            x: 16
            width: atomInputMultiLine.width
            aStyle: ui.ds4.text.body.SRegular
            accessiblePrefix: inputMultiLine.accessiblePrefix + "_input_multi_line_error"
            color: ui.ds4.figure.attention
            visible: text !== ""
        }
    }

    // Judges a copy of the text against the pattern in force, so the pattern never limits typing.
    QQC.TextField {
        id: inputValidator

        text: atomInputMultiLine.text
        // The text has no length limit of its own.
        maximumLength: 2147483647
        visible: false

        validator: RegularExpressionValidator {
            id: validator

            // Anything, line breaks included: "." matches no line break.
            readonly property var anyText: /[\s\S]*/

            regularExpression: anyText
        }
    }
}
