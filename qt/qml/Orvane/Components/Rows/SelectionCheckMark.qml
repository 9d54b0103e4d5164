import QtQuick
import Orvane as Orvane

// Internal: the check mark of a selected option, 16 px inside the row's right edge and centred
// vertically. It takes no input: clicks on it reach the row.
Orvane.Icon {
    anchors.right: parent.right
    anchors.rightMargin: 16
    anchors.verticalCenter: parent.verticalCenter
    color: ui.ds4.figure.interactive
    iconSize: ui.ds4.iconSize.M
    source: ui.icons.Check.M
}
