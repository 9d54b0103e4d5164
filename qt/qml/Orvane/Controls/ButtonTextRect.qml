import QtQuick
import Orvane as Orvane

// A 36 px text button without background: an optional S icon and one bold line of label in the
// colour of `status`, dimmed while pressed. Users reach its mouse area through `mouseArea`.
OrvaneControl {
    id: buttonTextRect

    property url icon
    property bool isIconLeft: true
    readonly property alias mouseArea: buttonMouseArea
    readonly property real sideMargins: 16
    readonly property color statusColor: {
        switch (status) {
        case ui.ds4.status.DEFAULT:
            return ui.ds4.figure.interactive
        case ui.ds4.status.SECONDARY:
            return ui.ds4.figure.base
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        case ui.ds4.status.NOT_IMPORTANT:
            return ui.ds4.figure.secondary
        case ui.ds4.status.SPECIAL_NIGHT_MODE:
            return ui.ds4.special.nightMode
        case ui.ds4.status.SPECIAL_DISARMED:
            return ui.ds4.special.disarmed
        case ui.ds4.status.SPECIAL_ARMED:
            return ui.ds4.special.armed
        case ui.ds4.status.SPECIAL_WHITE:
            return ui.ds4.special.white
        default:
            return ui.ds4.figure.interactive
        }
    }
    property string text: ""

    signal clicked
    signal entered
    signal exited
    signal pressed

    __version__: 4.15
    // The icon's 8 px count whenever the icon shows, also beside an empty label.
    width: (content.iconShown ? content.iconWidth + content.spacing : 0) + content.naturalTextWidth + 2 * sideMargins
    height: 36

    Item {
        id: buttonControl

        anchors.fill: parent
        opacity: !buttonTextRect.isEnabled ? ui.disabledOpacity : buttonMouseArea.pressed ? ui.hoveredOpacity : 1.0

        Accessible.name: buttonTextRect.accessiblePrefix
        Accessible.role: Accessible.Button
        Accessible.checkable: buttonControl.visible && buttonControl.enabled
        // An assistive tool clicks only what the mouse could click.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonTextRect.isEnabled && !buttonTextRect.isLoading)
                buttonTextRect.clicked()
        }

        RectButtonContent {
            id: content

            anchors.centerIn: parent
            height: parent.height
            accessiblePrefix: buttonTextRect.accessiblePrefix + "_button"
            availableWidth: buttonTextRect.width - 2 * buttonTextRect.sideMargins
            icon: buttonTextRect.icon
            isLoading: buttonTextRect.isLoading
            layoutDirection: buttonTextRect.isIconLeft ? Qt.LeftToRight : Qt.RightToLeft
            text: buttonTextRect.text
            textColor: buttonTextRect.statusColor
        }
    }

    Orvane.MouseArea {
        id: buttonMouseArea

        hoverEnabled: buttonTextRect.isEnabled
        isEnabled: !buttonTextRect.isLoading && buttonTextRect.isEnabled

        onClicked: buttonTextRect.clicked()
        onEntered: buttonTextRect.entered()
        onExited: buttonTextRect.exited()
        onPressed: buttonTextRect.pressed()
    }
}
