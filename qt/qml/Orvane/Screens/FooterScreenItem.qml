import QtQuick

// The footer of a screen item: its children in a column inside `customMargins`, on the high
// background unless `hasBackground` is false. Empty, it takes no room.
Rectangle {
    id: footer

    property var accessiblePrefix: ""
    default property alias data: column.data
    property var customMargins: ({ left: 24, right: 24, top: 8, bottom: 24 })
    property bool hasBackground: true

    color: hasBackground ? ui.ds4.bg.high : ui.ds4.figure.transparent
    height: column.height !== 0 ? column.height + customMargins.bottom + column.anchors.topMargin : 0
    width: parent ? parent.width : 0

    Accessible.name: accessiblePrefix + "_area"
    Accessible.role: Accessible.Grouping

    Column {
        id: column

        anchors.left: parent.left
        anchors.leftMargin: footer.customMargins.left
        anchors.right: parent.right
        anchors.rightMargin: footer.customMargins.right
        anchors.top: parent.top
        anchors.topMargin: footer.customMargins.top
        spacing: 1
    }
}
