import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A 20-pixel label badge coloured by `status`, such as the player's verdict, file-name and date
// badges. `badgeBackgroundColor` and `textColor` override the status colours while set; a user
// may also replace `statusColors` as a whole. An empty text hides it.
Item {
    id: badgeLabelContained

    property var __version__: 4.12
    property var accessiblePrefix: ""
    property var badgeBackgroundColor: null
    property bool isEnabled: true
    property bool roundedEdges: true
    property int status: ui.ds4.status.DEFAULT
    property var statusColors: {
        const figure = ui.ds4.figure
        switch (status) {
        case ui.ds4.status.DEFAULT:
            return { backgroundColor: figure.interactive, textColor: figure.inverted }
        case ui.ds4.status.WARNING:
            return { backgroundColor: figure.warningContrast, textColor: figure.inverted }
        case ui.ds4.status.ATTENTION:
            return { backgroundColor: figure.attention, textColor: figure.inverted }
        case ui.ds4.status.TRANSLUCENT:
            return { backgroundColor: ui.ds4.bg.overlay, textColor: figure.base }
        default:
            return { backgroundColor: figure.secondary, textColor: figure.inverted }
        }
    }
    property string text: ""
    property var textColor: null
    property alias textRenderType: badgeItem.renderType

    width: Math.max(badgeItem.width + 8, 20)
    height: 20
    opacity: isEnabled ? 1 : ui.disabledOpacity
    visible: text !== ""

    Accessible.name: accessiblePrefix + "_badge_area"
    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: parent
        color: badgeLabelContained.badgeBackgroundColor ?? badgeLabelContained.statusColors.backgroundColor
        radius: badgeLabelContained.roundedEdges ? 4 : 0
    }

    Orvane.Text {
        id: badgeItem

        anchors.centerIn: parent
        aStyle: ui.ds4.text.special.BadgeRegular
        accessiblePrefix: badgeLabelContained.accessiblePrefix + "_badge"
        color: badgeLabelContained.textColor ?? badgeLabelContained.statusColors.textColor
        text: badgeLabelContained.text
    }
}
