import QtQuick
import Orvane as Orvane

// A full-row text button with square corners and its label at the left, 16 px in: a 48 px band
// in a dark background, black while pressed, the label in the colour of `status`. A click takes
// the keyboard focus before it is reported; loading changes nothing on screen.
OrvaneControl {
    id: buttonRowLeftAlign

    readonly property real sideMargins: 16
    readonly property color statusColor: buttonControl.statusColor
    property string text: ""

    signal clicked

    __version__: 4.16
    width: buttonControl.naturalTextWidth + 2 * sideMargins
    height: 48

    RowButtonFace {
        id: buttonControl

        anchors.fill: parent
        isLeftAligned: true
        isPressed: buttonMouseArea.pressed
        opacity: buttonRowLeftAlign.isEnabled ? 1.0 : ui.disabledOpacity
        sideMargins: buttonRowLeftAlign.sideMargins
        text: buttonRowLeftAlign.text
        status: buttonRowLeftAlign.status
        textPrefix: buttonRowLeftAlign.accessiblePrefix + "_button"

        Accessible.name: buttonRowLeftAlign.accessiblePrefix + "_button_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: buttonControl.visible && buttonControl.enabled
        // An assistive tool clicks only what the mouse could click; it takes no focus.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonRowLeftAlign.isEnabled && !buttonRowLeftAlign.isLoading)
                buttonRowLeftAlign.clicked()
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        isEnabled: !buttonRowLeftAlign.isLoading && buttonRowLeftAlign.isEnabled

        onClicked: {
            buttonRowLeftAlign.forceActiveFocus()
            buttonRowLeftAlign.clicked()
        }
    }
}
