import QtQuick
import Orvane as Orvane

// Wraps one row of a rounded group in a list, where the rows cannot be masked as one block: the
// first row of the group gets rounded top corners, the last rounded bottom corners. The mask
// reaches 12 pixels beyond every edge that stays square, so its curves fall outside the row.
Column {
    id: sectionDelegate

    property bool isFirst: false
    property bool isLast: false

    spacing: 0
    width: parent ? parent.width : 0
    layer.enabled: isFirst || isLast
    layer.effect: Orvane.MaskEffect {
        maskSource: roundedMask
    }

    Item {
        id: roundedMask

        width: sectionDelegate.width
        height: sectionDelegate.height
        layer.enabled: true
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: sectionDelegate.isFirst ? 0 : -ui.rounding
            anchors.bottomMargin: sectionDelegate.isLast ? 0 : -ui.rounding
            radius: ui.rounding
        }
    }
}
