// Not `pragma Strict`: qmlcachegen of Qt 6.4 cannot type the cursor-shape binding in strict mode.
import QtQuick

// The library's hover and click area: fills its parent, tracks hover without a press, and is
// switched on and off through `isEnabled`, which also picks the pointing hand or the arrow.
MouseArea {
    property bool isEnabled: true

    anchors.fill: parent
    cursorShape: isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    enabled: isEnabled
    hoverEnabled: true
}
