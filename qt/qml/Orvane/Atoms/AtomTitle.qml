import QtQuick
import Orvane as Orvane

// A title with a quieter subtitle under it, each wrapped to the block's width and cut after its
// second line without an ellipsis. The block is as tall as its two texts.
Item {
    id: atomTitle

    property var __version__: 4.11
    property string accessiblePrefix: ""
    property alias subtitle: subtitle.text
    property color subtitleColor: ui.colors.secondary
    property alias title: title.text

    implicitHeight: title.implicitHeight + subtitle.implicitHeight

    Orvane.Text {
        id: title

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        accessiblePrefix: atomTitle.accessiblePrefix + "_title"
        maximumLineCount: 2
    }

    Orvane.Text {
        id: subtitle

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        accessiblePrefix: atomTitle.accessiblePrefix + "_subtitle"
        color: atomTitle.subtitleColor
        maximumLineCount: 2
    }
}
