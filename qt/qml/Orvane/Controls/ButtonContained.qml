import QtQuick
import Orvane as Orvane

// The primary action button: a 40 px pill in the interactive colour (attention colour in status
// ATTENTION) with an optional S icon and one bold line of text. While loading, a spinner takes
// the icon's place, the fill goes and mouse clicks are not reported.
OrvaneControl {
    id: buttonContained

    readonly property color btnColor: isLoading ? ui.ds4.figure.transparent
                                                : status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                                     : ui.ds4.figure.interactive
    property url icon
    readonly property bool isHovered: buttonMouseArea.containsMouse && !isLoading
    readonly property bool isPressed: buttonMouseArea.pressed && !isLoading
    readonly property real sideMargins: 16
    property string text: ""

    signal clicked(var event)
    signal pressed(var event)
    signal released

    __version__: 4.9
    width: content.naturalWidth + 2 * sideMargins
    height: 40

    Rectangle {
        id: buttonControl

        anchors.fill: parent
        color: buttonContained.btnColor
        border.color: buttonContained.btnColor
        radius: height
        opacity: !buttonContained.isEnabled ? ui.disabledOpacity
                                            : buttonContained.isPressed ? ui.disabledOpacity
                                                                        : buttonContained.isHovered ? ui.hoveredOpacity : 1.0

        Accessible.name: buttonContained.accessiblePrefix + "_button_contained_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: visible && enabled
        // An assistive tool clicks only what the mouse could click.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonContained.isEnabled && !buttonContained.isLoading)
                buttonContained.clicked(true)
        }

        PillContent {
            id: content

            anchors.centerIn: parent
            height: parent.height
            accessiblePrefix: buttonContained.accessiblePrefix
            availableWidth: buttonContained.width - 2 * buttonContained.sideMargins
            icon: buttonContained.icon
            iconColor: ui.ds4.figure.inverted
            isLoading: buttonContained.isLoading
            partPrefix: "_button_contained"
            text: buttonContained.text
            textColor: buttonContained.isLoading ? ui.ds4.figure.secondary : ui.ds4.figure.inverted
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: buttonContained.isEnabled
        isEnabled: buttonContained.isEnabled

        // Stays enabled while loading, so it still swallows presses, but reports nothing.
        onClicked: mouse => {
            if (!buttonContained.isLoading)
                buttonContained.clicked(mouse)
        }
        onPressed: mouse => {
            if (!buttonContained.isLoading)
                buttonContained.pressed(mouse)
        }
        onReleased: {
            if (!buttonContained.isLoading)
                buttonContained.released()
        }
    }
}
