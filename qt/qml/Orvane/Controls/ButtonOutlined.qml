import QtQuick
import Orvane as Orvane

// The secondary button: a 40 px pill with a transparent body, a 1 px outline and a bold label,
// optionally after an S icon, in the interactive colour (attention colour in status ATTENTION).
// While loading it drops outline and icon, shows a spinner before a grey label and ignores the
// mouse.
OrvaneControl {
    id: buttonOutlined

    property url icon
    readonly property bool isHovered: buttonMouseArea.containsMouse
    readonly property real sideMargins: 16
    property string text: ""

    signal clicked

    __version__: 4.13
    width: content.naturalWidth + 2 * sideMargins
    height: 40

    Rectangle {
        id: buttonControl

        anchors.fill: parent
        color: ui.ds4.figure.transparent
        border.color: buttonOutlined.isLoading ? ui.ds4.figure.transparent
                                               : buttonOutlined.status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                                                   : ui.ds4.figure.interactive
        radius: height
        opacity: !buttonOutlined.isEnabled ? ui.disabledOpacity
                                           : buttonMouseArea.pressed ? 0.3 : buttonOutlined.isHovered ? 0.6 : 1.0

        Accessible.name: buttonOutlined.accessiblePrefix + "_button_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: visible && enabled
        // An assistive tool clicks only what the mouse could click.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonOutlined.isEnabled && !buttonOutlined.isLoading)
                buttonOutlined.clicked()
        }

        PillContent {
            id: content

            readonly property color labelColor: buttonOutlined.isLoading ? ui.ds4.figure.secondary
                                                                         : buttonControl.border.color

            anchors.centerIn: parent
            height: parent.height
            accessiblePrefix: buttonOutlined.accessiblePrefix
            availableWidth: buttonOutlined.width - 2 * buttonOutlined.sideMargins
            icon: buttonOutlined.icon
            iconColor: labelColor
            isLoading: buttonOutlined.isLoading
            partPrefix: "_button"
            text: buttonOutlined.text
            textColor: labelColor
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        hoverEnabled: buttonOutlined.isEnabled
        isEnabled: buttonOutlined.isEnabled && !buttonOutlined.isLoading

        onClicked: buttonOutlined.clicked()
    }
}
