import QtQuick
import Orvane as Orvane

// Internal: the right-pointing chevron at the right edge of a navigation row, 16 px inside it
// and centred vertically. It takes no input: clicks on it reach the row.
Orvane.Icon {
    anchors.right: parent.right
    anchors.rightMargin: 16
    anchors.verticalCenter: parent.verticalCenter
    color: ui.ds4.figure.nonessential
    iconSize: ui.ds4.iconSize.S
    source: ui.icons.ChevronRight.S
}
