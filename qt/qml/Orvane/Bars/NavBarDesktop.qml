import QtQuick
import QtQuick.Controls
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// The 56-pixel bar at the top of screens and popups: an optional icon button at the left, a
// centred title and up to two icon buttons at the right, each reporting its clicks by its own
// signal. The bar itself takes no pointer input.
OrvaneComponents.OrvaneComponent {
    id: navBar

    property bool hasColor: true
    property bool isLeftIconHidden: false
    property bool isRightFirstIconHidden: false
    property bool isRightSecondIconHidden: false
    property url leftIcon: ""
    property url rightFirstIcon: ""
    property var rightFirstIconStateBehavior: ui.ds4.stateBehavior.INHERITED
    property url rightSecondIcon: ""
    property string title: ""

    signal leftIconClicked
    signal rightFirstIconClicked
    signal rightSecondIconClicked

    __version__: 4.17
    color: hasColor ? ui.ds3.bg.high : "transparent"
    height: 56
    interactive: false
    width: parent ? parent.width : 0

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 24

        Row {
            id: leftGroup

            anchors.left: parent.left
            anchors.leftMargin: 16
            height: 24

            OrvaneControls.ButtonIcon {
                accessiblePrefix: navBar.accessiblePrefix + "_navbar_left"
                source: navBar.leftIcon
                visible: navBar.leftIcon.toString() !== "" && !navBar.isLeftIconHidden
                onClicked: navBar.leftIconClicked()
            }
        }

        // Centred on the bar, clear of the wider button group on either side.
        Orvane.Text {
            readonly property real sideMargin: leftGroup.width === 0 && rightGroup.width === 0
                                               ? 16 : Math.max(leftGroup.width, rightGroup.width) + 2 * 16

            anchors.left: parent.left
            anchors.leftMargin: sideMargin
            anchors.right: parent.right
            anchors.rightMargin: sideMargin
            anchors.top: parent.top
            aStyle: ui.ds4.text.title.XSRegular
            accessiblePrefix: navBar.accessiblePrefix + "_navbar"
            hasElide: true
            horizontalAlignment: Text.AlignHCenter
            text: navBar.title
        }

        Row {
            id: rightGroup

            anchors.right: parent.right
            anchors.rightMargin: 16
            height: 24
            layoutDirection: Qt.RightToLeft
            spacing: 16

            OrvaneControls.ButtonIcon {
                accessiblePrefix: navBar.accessiblePrefix + "_navbar_right"
                isEnabled: ui.ds4.stateBehavior.checkIsEnabled(navBar.isEnabled, navBar.rightFirstIconStateBehavior)
                source: navBar.rightFirstIcon
                stateBehavior: navBar.rightFirstIconStateBehavior
                visible: navBar.rightFirstIcon.toString() !== "" && !navBar.isRightFirstIconHidden
                onClicked: navBar.rightFirstIconClicked()
            }

            OrvaneControls.ButtonIcon {
                accessiblePrefix: navBar.accessiblePrefix + "_navbar_right_second"
                source: navBar.rightSecondIcon
                visible: navBar.rightSecondIcon.toString() !== "" && !navBar.isRightSecondIconHidden
                onClicked: navBar.rightSecondIconClicked()
            }
        }
    }
}
