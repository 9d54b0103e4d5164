import QtQuick
import Orvane as Orvane

// The medium rectangular button of the player's bars: a dark 36 px rectangle with rounded
// corners holding an M icon, a bold one-line label, or both. The active variant is filled with
// the interactive colour and draws its content in black. Loading and status change nothing.
OrvaneControl {
    id: buttonContainedRectMedium

    property var acceptedMouseButtons: Qt.LeftButton
    property var buttonColor: isActive ? ui.ds4.figure.interactive
                                       : isHovered ? ui.ds3.bg.lowest : ui.ds4.bg.highest
    property url icon
    property bool isActive: false
    readonly property bool isHovered: mouseArea.containsMouse
    property bool isIconLeft: true
    property string text: ""
    property var textColor: isActive ? ui.ds4.special.black : ui.ds4.special.white
    // An int, so the fraction of the label's width is cut off.
    property int contentWidth: layout.width + 2 * buttonBg.sideMargin

    signal clicked(var event)
    signal entered
    signal exited
    signal pressed(var event)
    signal released

    __version__: 4.17
    width: buttonBg.width
    height: buttonBg.height

    Rectangle {
        id: buttonBg

        readonly property int sideMargin: 12

        color: buttonContainedRectMedium.buttonColor
        radius: 8
        width: buttonContainedRectMedium.contentWidth
        height: layout.height

        Accessible.name: buttonContainedRectMedium.accessiblePrefix + "_button_contained_rect_medium_area"
        Accessible.role: Accessible.Button
        Accessible.checkable: visible && enabled
        // An assistive tool clicks what the mouse could click: a loading button too, a disabled one not.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonContainedRectMedium.isEnabled)
                buttonContainedRectMedium.clicked(undefined)
        }

        // A Row, not a RowLayout: layouts round their cells up to whole pixels, and the button's
        // width is the exact content width, truncated.
        Row {
            id: layout

            anchors.horizontalCenter: parent.horizontalCenter
            height: 36
            spacing: 8
            layoutDirection: buttonContainedRectMedium.isIconLeft ? Qt.LeftToRight : Qt.RightToLeft
            opacity: !buttonContainedRectMedium.isEnabled ? ui.disabledOpacity
                                                          : buttonContainedRectMedium.isHovered ? ui.hoveredOpacity : 1.0

            Orvane.Icon {
                id: bIcon

                anchors.verticalCenter: parent.verticalCenter
                accessiblePrefix: buttonContainedRectMedium.accessiblePrefix + "_button_contained_rect_medium"
                color: buttonContainedRectMedium.textColor
                iconSize: ui.ds4.iconSize.M
                source: buttonContainedRectMedium.icon
                visible: source.toString() !== ""
            }

            Orvane.Text {
                id: bText

                height: parent.height
                aStyle: ui.ds4.text.button.SBold
                accessiblePrefix: buttonContainedRectMedium.accessiblePrefix + "_button_contained_rect_medium"
                color: buttonContainedRectMedium.textColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: buttonContainedRectMedium.text
                visible: buttonContainedRectMedium.text !== ""
                wrapMode: Text.NoWrap
            }
        }
    }

    Orvane.MouseArea {
        id: mouseArea

        acceptedButtons: buttonContainedRectMedium.acceptedMouseButtons
        hoverEnabled: buttonContainedRectMedium.isEnabled
        isEnabled: buttonContainedRectMedium.isEnabled

        onClicked: mouse => buttonContainedRectMedium.clicked(mouse)
        onEntered: buttonContainedRectMedium.entered()
        onExited: buttonContainedRectMedium.exited()
        onPressed: mouse => buttonContainedRectMedium.pressed(mouse)
        onReleased: buttonContainedRectMedium.released()
    }
}
