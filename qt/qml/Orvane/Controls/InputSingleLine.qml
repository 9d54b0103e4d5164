import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms

// A one-line form field: the text field of the atoms module on a panel, with a 1 px underline, an
// error line below it and an optional clickable icon at its right end. The text is judged
// against `regex`, the length limit and requiredness, with translated error texts.
OrvaneControl {
    id: inputSingleLine

    readonly property alias atomInput: atomInput
    property color color: atomInput.focus ? ui.ds4.bg.high : ui.ds4.bg.highest
    property alias errorText: commentError.text
    // True: the pattern does not restrict typing; the text is judged when the field loses focus.
    property bool hasValidationOnFocusLost: false
    property url iconSource
    readonly property bool isEmpty: atomInput.text.trim() === ""
    readonly property bool isValid: errorText === ""
    property string labelText: ""
    property var lengthError: ""
    property int radius: 0
    // A RegExp, or a pattern string.
    property var regex
    property bool showCommentError: true
    property var validatorError: ""

    signal rightIconClicked

    // Judges the current text, sets or clears `errorText` and tells whether the text is valid.
    function checkValid() {
        if (hasRegex())
            validator.regularExpression = pattern(regex)
        if (atomInput.text.trim() === "" && atomInput.isRequired)
            errorText = qsTrId("field_cant_be_empty")
        else if (!atomInput.acceptableInput)
            errorText = validatorError !== "" ? validatorError : qsTrId("incorrect_value")
        else if (atomInput.text.length > atomInput.maximumLength)
            errorText = lengthError !== "" ? lengthError : qsTrId("incorrect_value")
        else
            errorText = ""
        if (hasValidationOnFocusLost)
            validator.regularExpression = /.*/
        return isValid
    }

    function hasRegex() {
        return regex !== undefined && regex !== null && regex !== ""
    }

    function pattern(value) {
        return typeof value === "string" ? new RegExp(value) : value
    }

    __version__: 4.16
    width: parent ? parent.width : 0
    // Implicit, so that a combo box that holds the input follows its height.
    implicitHeight: column.height + 24

    onRegexChanged: validator.regularExpression = hasRegex() ? pattern(regex) : /.*/

    Accessible.name: accessiblePrefix + "_input_single_line_area"
    Accessible.role: Accessible.EditableText
    Accessible.checkable: visible && isEnabled
    // An assistive tool clicks what the mouse could click, the area under the right icon: while
    // loading too, while disabled not.
    Accessible.onPressAction: {
        if (Accessible.checkable && isEnabled)
            inputSingleLine.rightIconClicked()
    }

    Component.onCompleted: {
        // A binding that a user put on the field's text supplies the starting text only.
        atomInput.text = atomInput.text
    }

    Rectangle {
        id: background

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: parent.height
        color: inputSingleLine.color
        radius: inputSingleLine.radius

        Column {
            id: column

            x: 16
            y: 12
            width: (rightIconWrapper.visible ? rightIconWrapper.x : background.width - 16) - x
            opacity: inputSingleLine.isEnabled ? 1 : ui.disabledOpacity
            spacing: 4

            OrvaneAtoms.AtomInput {
                id: atomInput

                width: column.width
                accessiblePrefix: inputSingleLine.accessiblePrefix + "_input_single_line"
                isEnabled: inputSingleLine.isEnabled
                isRequired: true
                label: inputSingleLine.labelText
                // Keeps the cursor at the end of the text visible.
                rightPadding: 2

                validator: RegularExpressionValidator {
                    id: validator

                    regularExpression: inputSingleLine.hasRegex() ? inputSingleLine.pattern(inputSingleLine.regex) : /.*/
                }

                // Left unaccepted, so that the keys go on to the field's ancestors.
                Keys.onUpPressed: event => {
                    cursorPosition = 0
                    event.accepted = false
                }
                Keys.onDownPressed: event => {
                    cursorPosition = text.length
                    event.accepted = false
                }

                onActiveFocusChanged: {
                    const judgedOnFocusLoss = inputSingleLine.hasValidationOnFocusLost && inputSingleLine.hasRegex()
                    if (activeFocus) {
                        if (judgedOnFocusLoss)
                            validator.regularExpression = /.*/
                        return
                    }
                    if (judgedOnFocusLoss)
                        validator.regularExpression = inputSingleLine.pattern(inputSingleLine.regex)
                    inputSingleLine.checkValid()
                    ensureVisible(0)
                }
                onTextEdited: inputSingleLine.errorText = ""
            }

            Rectangle {
                id: underLine

                width: atomInput.width
                height: 1
                color: {
                    if (!inputSingleLine.isValid)
                        return ui.ds3.figure.attention
                    if (atomInput.readOnly)
                        return ui.ds3.figure.disabled
                    if (inputSingleLine.isEnabled && !atomInput.activeFocus)
                        return ui.ds3.figure.disabled
                    return ui.ds3.figure.secondary
                }
            }

            Orvane.Text {
                id: commentError

                width: atomInput.width
                aStyle: ui.ds4.text.body.SRegular
                accessiblePrefix: inputSingleLine.accessiblePrefix + "_input_single_line_error"
                color: ui.ds4.figure.attention
                visible: text !== "" && inputSingleLine.showCommentError
            }
        }

        Orvane.MouseArea {
            id: rightIconWrapper

            anchors.fill: undefined
            anchors.right: parent.right
            width: 56
            height: background.height
            isEnabled: inputSingleLine.isEnabled
            visible: rightIcon.visible && !atomInput.readOnly

            onClicked: inputSingleLine.rightIconClicked()
        }

        Orvane.Icon {
            id: rightIcon

            anchors.centerIn: rightIconWrapper
            accessiblePrefix: inputSingleLine.accessiblePrefix + "_input_single_line"
            color: ui.ds4.figure.interactive
            isEnabled: inputSingleLine.isEnabled
            source: inputSingleLine.iconSource
            visible: source.toString() !== ""
        }
    }
}
