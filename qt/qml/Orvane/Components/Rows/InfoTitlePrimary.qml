import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Components as OrvaneComponents

// A piece of information with a larger title coloured by status above a smaller secondary
// subtitle, an optional label badge under them and an optional icon at the left. Passive.
OrvaneComponents.OrvaneComponent {
    id: infoTitlePrimary

    property string badgeText: ""
    property url icon
    property string subtitle: ""
    property string title: ""

    readonly property bool _iconShown: icon.toString() !== ""

    __version__: 4.19
    color: ui.ds4.bg.highest
    interactive: false
    width: parent ? parent.width : 0
    // The icon keeps its height while hidden, so the row is never lower than 48.
    height: Math.max(iconItem.height, content.height) + 24

    Orvane.Icon {
        id: iconItem

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        accessiblePrefix: infoTitlePrimary.accessiblePrefix + "_info_title"
        color: ui.ds4.figure.base
        iconSize: ui.ds4.iconSize.M
        isEnabled: infoTitlePrimary.isEnabled
        source: infoTitlePrimary.icon
        visible: infoTitlePrimary._iconShown
    }

    Column {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: infoTitlePrimary._iconShown ? iconItem.x + iconItem.width + 16 : 16
        width: infoTitlePrimary.width - x - 16
        spacing: 8

        Column {
            width: parent.width

            Orvane.Text {
                width: parent.width
                aStyle: ui.ds4.text.body.LRegular
                accessiblePrefix: infoTitlePrimary.accessiblePrefix + "_info_title"
                color: infoTitlePrimary.status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                           : ui.ds4.figure.base
                isEnabled: infoTitlePrimary.isEnabled
                text: infoTitlePrimary.title
            }

            Orvane.Text {
                width: parent.width
                aStyle: ui.ds4.text.body.MRegular
                accessiblePrefix: infoTitlePrimary.accessiblePrefix + "_info_subtitle"
                color: ui.ds4.figure.secondary
                isEnabled: infoTitlePrimary.isEnabled
                text: infoTitlePrimary.subtitle
                visible: infoTitlePrimary.subtitle !== ""
            }
        }

        // Hidden, and so out of the column, while its text is empty.
        OrvaneAtoms.BadgeLabelContained {
            accessiblePrefix: infoTitlePrimary.accessiblePrefix + "_info"
            isEnabled: infoTitlePrimary.isEnabled
            status: ui.ds4.status.SECONDARY
            text: infoTitlePrimary.badgeText
        }
    }
}
