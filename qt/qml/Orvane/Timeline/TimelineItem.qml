import QtQuick
import QtQuick.Controls

// One tick of the timeline, 1 px wide: a 4 px line for a minor tick, an 8 px line with its time
// label centred under it for a major one. The native timeline view makes one per tick, places
// it and writes only its `text`.
Rectangle {
    id: root

    property string text: ""

    color: "#5E5E5E"
    width: 1
    height: root.text !== "" ? 8 : 4
    antialiasing: true
    visible: true

    Text {
        id: time

        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: root.bottom
        anchors.topMargin: 4
        text: root.text
        color: ui.colors.light3
        font.family: roboto.name
        font.pixelSize: 8
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 10
        lineHeightMode: Text.FixedHeight
        visible: true
    }
}
