import QtQuick
import Orvane as Orvane

// A 24 px icon centred above one centred line of text, as the content of a tile or an empty
// area. In a holder lower than 86 px the text gives way and the icon stands alone. The user sets
// the icon's source and tint and the text on the children, through `icon` and `textElement`.
Column {
    id: root

    property alias icon: iconItem
    property bool showOnlyIcon: !parent || parent.height < 86
    property alias textElement: textItem
    property string accessiblePrefix: ""

    spacing: 16
    width: parent ? parent.width : 0

    Accessible.name: accessiblePrefix
    Accessible.role: Accessible.Grouping

    Orvane.Icon {
        id: iconItem

        anchors.horizontalCenter: parent.horizontalCenter
        width: 24
        height: 24
        accessiblePrefix: root.accessiblePrefix
    }

    Orvane.Text {
        id: textItem

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 32
        aStyle: ui.ds4.text.body.LRegular
        accessiblePrefix: root.accessiblePrefix
        hasElide: true
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        visible: !root.showOnlyIcon
    }
}
