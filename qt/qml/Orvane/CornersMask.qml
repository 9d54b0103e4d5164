import QtQuick

// Paints the four corner pieces outside a rounded rectangle of radius `maskRadius` in the deepest
// background colour, over whatever lies beneath it in its parent.
Item {
    id: cornersMask

    property int maskRadius: 12

    anchors.fill: parent
    clip: true

    // Reaches `maskRadius` beyond every edge with a border as wide, so the border's inner edge
    // runs along the parent's edges and its inner corners have radius 2r - r = r.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -cornersMask.maskRadius
        color: ui.ds3.figure.transparent
        radius: 2 * cornersMask.maskRadius
        border.color: ui.ds3.bg.lowest
        border.width: cornersMask.maskRadius
    }
}
