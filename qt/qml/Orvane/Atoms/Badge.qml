import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A pill-shaped counter: the label on a background coloured by `status`, at least a 20-pixel
// circle. An empty text hides it.
Item {
    id: badgeRegular

    property var __version__: 4.10
    property var accessiblePrefix: ""
    readonly property color backgroundColor: {
        switch (status) {
        case ui.ds4.status.DEFAULT:
            return ui.ds4.figure.interactive
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        default:
            return ui.ds4.figure.transparent
        }
    }
    property bool isEnabled: true
    property int status: ui.ds4.status.DEFAULT
    property string text: ""

    width: Math.max(badgeItem.width + 8, 20)
    height: badgeItem.height
    opacity: isEnabled ? 1 : ui.disabledOpacity
    visible: text !== ""

    Accessible.name: accessiblePrefix + "_badge_area"
    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: parent
        color: badgeRegular.backgroundColor
        radius: height / 2
    }

    Orvane.Text {
        id: badgeItem

        anchors.centerIn: parent
        aStyle: ui.ds4.text.special.BadgeRegular
        accessiblePrefix: badgeRegular.accessiblePrefix + "_badge"
        color: ui.ds4.figure.inverted
        text: badgeRegular.text
    }
}
