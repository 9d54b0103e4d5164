import QtQuick
import Orvane as Orvane

// A full-row text button: a 48 px band in a dark background, black while pressed, with its
// label centred in the colour of `status`. Loading changes nothing on screen, but clicks are
// not reported.
OrvaneControl {
    id: buttonRow

    property int radius: 0
    readonly property real sideMargins: 16
    readonly property color statusColor: buttonControl.statusColor
    property string text: ""

    signal clicked

    __version__: 4.17
    width: buttonControl.naturalTextWidth + 2 * sideMargins
    height: 48

    RowButtonFace {
        id: buttonControl

        anchors.fill: parent
        isPressed: buttonMouseArea.pressed
        opacity: buttonRow.isEnabled ? 1.0 : ui.disabledOpacity
        radius: buttonRow.radius
        sideMargins: buttonRow.sideMargins
        text: buttonRow.text
        status: buttonRow.status
        textPrefix: buttonRow.accessiblePrefix + "_button"

        Accessible.name: buttonRow.accessiblePrefix + "_button_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: buttonControl.visible && buttonControl.enabled
        // An assistive tool clicks only what the mouse could click.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonRow.isEnabled && !buttonRow.isLoading)
                buttonRow.clicked()
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        isEnabled: !buttonRow.isLoading && buttonRow.isEnabled

        onClicked: buttonRow.clicked()
    }
}
