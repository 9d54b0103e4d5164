import QtQuick
import Orvane as Orvane

// A 51 x 30 px pill showing one M icon on a coloured fill, both from the preset in `style`
// (`ui.ds4.buttonMini.*`). Left and right clicks are reported apart; a left click also takes the
// keyboard focus. While loading a spinner replaces the icon and clicks are not reported.
OrvaneControl {
    id: buttonMini

    readonly property bool isHovered: buttonMiniMouseArea.containsMouse
    // The preset: `icon`, the icon's URL, and `color`, the fill.
    property var style

    signal clicked
    signal rightClicked

    __version__: 4.14
    width: 51
    height: 30

    Rectangle {
        id: background

        anchors.fill: parent
        color: buttonMini.isLoading ? ui.ds4.figure.transparent
                                    : buttonMini.style && buttonMini.style.color ? buttonMini.style.color
                                                                                 : ui.ds4.figure.interactive
        opacity: !buttonMini.isEnabled ? ui.disabledOpacity
                                       : buttonMiniMouseArea.pressed ? ui.disabledOpacity
                                                                     : buttonMini.isHovered ? ui.hoveredOpacity : 1.0
        radius: 15

        Accessible.name: buttonMini.accessiblePrefix + "_button_mini_area"
        Accessible.role: Accessible.Graphic
        Accessible.description: iconItem.source.toString()
        Accessible.checkable: background.visible && background.enabled
        // An assistive tool clicks only what the mouse could click; it takes no focus.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonMini.isEnabled && !buttonMini.isLoading)
                buttonMini.clicked()
        }

        Orvane.Spinner {
            id: spinnerItem

            anchors.centerIn: parent
            size: ui.ds4.spinnerSize.M
            visible: buttonMini.isLoading
        }

        Orvane.Icon {
            id: iconItem

            anchors.centerIn: parent
            accessiblePrefix: buttonMini.accessiblePrefix + "_button_mini"
            color: ui.ds4.figure.inverted
            iconSize: ui.ds4.iconSize.M
            source: buttonMini.style && buttonMini.style.icon ? buttonMini.style.icon : ""
            visible: !buttonMini.isLoading
        }

        Orvane.MouseArea {
            id: buttonMiniMouseArea

            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: buttonMini.isEnabled
            isEnabled: buttonMini.isEnabled && !buttonMini.isLoading

            onClicked: mouse => {
                if (mouse.button === Qt.RightButton) {
                    buttonMini.rightClicked()
                    return
                }
                buttonMini.forceActiveFocus()
                buttonMini.clicked()
            }
        }
    }
}
