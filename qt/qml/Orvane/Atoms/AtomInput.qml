import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A bare single-line text field with an optional caption above it. The owning control draws the
// frame, the underline and the error text. A password field masks its characters, refuses to
// copy or cut them by any key sequence and leaves its accessible description empty; its masked
// echo mode marks it as a password field to assistive tools.
TextField {
    id: textField

    property var __version__: 4.9
    property var accessiblePrefix: ""
    property bool isEnabled: true
    property bool isPassword: false
    // Read by the owning control's validation; the field does nothing with it.
    property bool isRequired: false
    property alias label: labelItem.text
    // Accepted for the owners that set it; it limits nothing.
    property var maxByteLength: 0
    property string placeholderTextValue: ""

    // Copy and cut under every binding the platform knows, and Ctrl with X or C whatever other
    // modifiers are held.
    function isCopyOrCut(event) {
        if (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut))
            return true
        return (event.modifiers & Qt.ControlModifier) && (event.key === Qt.Key_C || event.key === Qt.Key_X)
    }

    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    color: enabled ? ui.ds4.figure.base : ui.ds4.figure.disabled
    echoMode: isPassword ? TextInput.Password : TextInput.Normal
    enabled: isEnabled
    // Focus from a click or from code, never from the Tab key (Qt 6.4 has no focusPolicy here).
    activeFocusOnPress: true
    activeFocusOnTab: false
    font.family: roboto.name
    font.pixelSize: 16
    height: 24 + labelItem.height
    placeholderText: placeholderTextValue
    placeholderTextColor: ui.ds4.figure.disabled
    selectByMouse: true
    selectionColor: ui.ds4.figure.interactive
    verticalAlignment: labelItem.visible ? TextInput.AlignBottom : TextInput.AlignVCenter
    width: 300

    Accessible.description: isPassword ? "" : text
    Accessible.editable: visible && enabled
    Accessible.name: accessiblePrefix + "_field"
    Accessible.role: Accessible.EditableText

    Component.onCompleted: cursorPosition = 0

    Keys.onPressed: event => {
        if (isPassword && isCopyOrCut(event))
            event.accepted = true
    }
    onAccepted: focus = false
    onActiveFocusChanged: {
        if (!activeFocus)
            ensureVisible(0)
    }

    background: Item {}
    cursorDelegate: Orvane.Cursor {}

    Orvane.Text {
        id: labelItem

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        aStyle: ui.ds4.text.body.LRegular
        accessiblePrefix: textField.accessiblePrefix + "_label"
        color: ui.ds4.figure.secondary
        height: visible ? contentHeight : 0
        visible: text !== ""
    }
}
