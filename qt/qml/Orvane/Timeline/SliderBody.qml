import QtQuick
import QtQuick.Layouts
import QtQuick.Controls

// The framed, translucent stretch between the two handles of the export-range slider. The
// host declares it beside its handles `leftSliderControl` and `rightSliderControl`.
Rectangle {
    id: sliderBody

    anchors.left: leftSliderControl.right
    anchors.right: rightSliderControl.left
    color: "transparent"
    height: parent.height
    z: 1

    Rectangle {
        id: topLine

        anchors.top: parent.top
        color: ui.ds3.figure.base
        width: parent.width
        height: 2
    }

    Rectangle {
        id: bottomLine

        anchors.bottom: parent.bottom
        color: ui.ds3.figure.base
        width: parent.width
        height: 2
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        color: ui.ds3.figure.base
        opacity: 0.3
        width: parent.width
        height: parent.height
    }
}
