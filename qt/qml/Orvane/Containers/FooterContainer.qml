import QtQuick

// The footer of a container: its rows in a column inset 24 pixels at the sides, 8 above and 24
// below, on the high background unless `hasBackground` is false. Empty, it takes no room.
Rectangle {
    id: footer

    default property alias data: column.data
    property bool hasBackground: true

    color: hasBackground ? ui.ds4.bg.high : ui.ds4.figure.transparent
    height: column.height !== 0 ? column.height + 24 + column.anchors.topMargin : 0
    width: parent ? parent.width : 0

    Column {
        id: column

        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 1
    }
}
