import QtQuick
import Orvane as Orvane

// A filled 36 px rectangle with 8 px corners holding an optional S icon and one bold line of
// label, both in the colour of `status`. The fill darkens while pressed (or, with
// `disableClickColorChange`, while `showPress` is set), through an optional colour animation.
OrvaneControl {
    id: buttonContainedRect

    // Milliseconds of the fill's colour animation; the fraction is cut off.
    property real animationDuration: 0
    // True: the pressed fill follows `showPress` instead of the mouse.
    property bool disableClickColorChange: false
    property url icon
    property bool isIconLeft: true
    property bool showPress: false
    readonly property real sideMargins: 16
    readonly property color statusColor: {
        switch (status) {
        case ui.ds4.status.DEFAULT:
            return ui.ds4.figure.interactive
        case ui.ds4.status.SECONDARY:
            return ui.ds4.figure.nonessential
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        case ui.ds4.status.SPECIAL_NIGHT_MODE:
            return ui.ds4.special.nightMode
        case ui.ds4.status.SPECIAL_DISARMED:
            return ui.ds4.special.disarmed
        case ui.ds4.status.SPECIAL_ARMED:
            return ui.ds4.special.armed
        default:
            return ui.ds4.figure.interactive
        }
    }
    property string text: ""

    signal clicked
    signal pressed

    __version__: 4.15
    // The 8 px between icon and label count only when both show.
    width: content.iconWidth + content.naturalTextWidth
           + (content.iconShown && content.naturalTextWidth !== 0 ? content.spacing : 0) + 2 * sideMargins
    height: 36

    Rectangle {
        id: buttonControl

        readonly property bool isPressed: buttonContainedRect.disableClickColorChange ? buttonContainedRect.showPress
                                                                                       : buttonMouseArea.pressed

        anchors.fill: parent
        color: isPressed ? ui.ds4.bg.lowest : ui.ds4.bg.highest
        opacity: buttonContainedRect.isEnabled ? 1.0 : ui.disabledOpacity
        radius: 8

        Accessible.name: buttonContainedRect.accessiblePrefix + "_button_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: buttonControl.visible && buttonControl.enabled
        // An assistive tool clicks only what the mouse could click.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonContainedRect.isEnabled && !buttonContainedRect.isLoading)
                buttonContainedRect.clicked()
        }

        Behavior on color {
            enabled: Math.trunc(buttonContainedRect.animationDuration) > 0

            ColorAnimation {
                duration: Math.trunc(buttonContainedRect.animationDuration)
            }
        }

        RectButtonContent {
            id: content

            anchors.centerIn: parent
            height: parent.height
            accessiblePrefix: buttonContainedRect.accessiblePrefix + "_button"
            availableWidth: buttonContainedRect.width - 2 * buttonContainedRect.sideMargins
            icon: buttonContainedRect.icon
            isLoading: buttonContainedRect.isLoading
            layoutDirection: buttonContainedRect.isIconLeft ? Qt.LeftToRight : Qt.RightToLeft
            text: buttonContainedRect.text
            textColor: buttonContainedRect.statusColor
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        hoverEnabled: buttonContainedRect.isEnabled
        isEnabled: !buttonContainedRect.isLoading && buttonContainedRect.isEnabled

        onClicked: buttonContainedRect.clicked()
        onPressed: buttonContainedRect.pressed()
    }
}
