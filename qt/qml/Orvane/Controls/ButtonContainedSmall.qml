import QtQuick
import Orvane as Orvane

// The compact contained button: a 56 px rounded rectangle with an M icon and/or a short bold
// label, coloured by status, darkening on hover. It has no busy state.
OrvaneControl {
    id: buttonContainedSmall

    property url icon
    readonly property bool isHovered: mouseArea.containsMouse
    readonly property bool isPressed: mouseArea.pressed
    property string text: ""

    readonly property bool _hasIcon: icon.toString() !== ""
    readonly property bool _hasText: text !== ""

    signal clicked(var event)
    signal entered
    signal exited
    signal pressed(var event)
    signal released

    // Background and content colours by status. A status without a row of its own takes the
    // DEFAULT row, so the button never loses its colours.
    function colorsOf(status) {
        const table = {}
        table[ui.ds4.status.DEFAULT] = { button: isHovered ? ui.ds4.bg.lowest : ui.ds4.bg.highest,
                                         text: ui.ds4.figure.contrast }
        table[ui.ds4.status.ATTENTION] = { button: ui.ds4.figure.attention, text: ui.ds4.figure.inverted }
        table[ui.ds4.status.SECONDARY] = { button: ui.ds4.bg.black, text: ui.ds4.special.white }
        table[ui.ds4.status.TRANSLUCENT] = { button: ui.ds4.figure.overlay, text: ui.ds4.special.white }
        table[ui.ds4.status.ACTIVE] = { button: ui.ds4.figure.interactive, text: ui.ds4.figure.inverted }
        return table[status] !== undefined ? table[status] : table[ui.ds4.status.DEFAULT]
    }

    function getButtonColor() {
        return colorsOf(status).button
    }

    function getTextColor() {
        return colorsOf(status).text
    }

    __version__: 4.17
    width: layout.width
    height: layout.height

    Rectangle {
        anchors.fill: parent
        color: buttonContainedSmall.getButtonColor()
        radius: 16

        Accessible.name: buttonContainedSmall.accessiblePrefix + "_button_contained_small_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: visible && enabled
        // An assistive tool clicks what the mouse could click: a loading button too, a disabled one not.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonContainedSmall.isEnabled)
                buttonContainedSmall.clicked(true)
        }

        // A Row, not a RowLayout: layouts round their cells up to whole pixels.
        Row {
            id: layout

            readonly property int sideMargin: 16
            readonly property bool hasContent: buttonContainedSmall._hasIcon || buttonContainedSmall._hasText

            height: 56
            leftPadding: hasContent ? sideMargin : 0
            rightPadding: hasContent ? sideMargin : 0
            spacing: 8
            opacity: !buttonContainedSmall.isEnabled ? ui.disabledOpacity
                                                     : buttonContainedSmall.isHovered ? ui.hoveredOpacity : 1.0

            Item {
                id: bIcon

                width: 56 - 2 * layout.sideMargin
                height: parent.height
                visible: buttonContainedSmall._hasIcon

                Orvane.Icon {
                    anchors.centerIn: parent
                    accessiblePrefix: buttonContainedSmall.accessiblePrefix + "_button_contained_small"
                    color: buttonContainedSmall.getTextColor()
                    iconSize: ui.ds4.iconSize.M
                    source: buttonContainedSmall.icon
                }
            }

            // At least as wide as the icon cell. The label keeps its natural width (an explicit
            // width would round a centred text's implicit width up) and is centred in the cell.
            Item {
                width: Math.max(bText.implicitWidth, 56 - 2 * layout.sideMargin)
                height: parent.height
                visible: buttonContainedSmall._hasText

                Orvane.Text {
                    id: bText

                    anchors.centerIn: parent
                    aStyle: ui.ds4.text.button.SBold
                    accessiblePrefix: buttonContainedSmall.accessiblePrefix + "_button_contained_small"
                    color: buttonContainedSmall.getTextColor()
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: buttonContainedSmall.text
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Orvane.MouseArea {
        id: mouseArea

        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: buttonContainedSmall.isEnabled
        isEnabled: buttonContainedSmall.isEnabled

        onClicked: mouse => buttonContainedSmall.clicked(mouse)
        onEntered: buttonContainedSmall.entered()
        onExited: buttonContainedSmall.exited()
        onPressed: mouse => buttonContainedSmall.pressed(mouse)
        onReleased: buttonContainedSmall.released()
    }
}
