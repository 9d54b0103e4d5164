import QtQuick

// The minimap of the digital zoom: a live thumbnail of the whole un-magnified item with a
// rectangle marking the part in view, in the top right corner of its parent. It maps the view
// of the overlay named `zoomOverlay`. A left click emits `clicked`.
Rectangle {
    id: zoomPreview

    property point deltaXY: Qt.point(0, 0)
    property color fillColor: "#0FBF96"
    property var previewSource
    // The overlay's zoom factor. Replaces the item's own scale: the preview is never drawn scaled.
    property real scale: 0
    property real topMargin: 0

    signal clicked

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 24
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: topMargin
    border.color: "black"
    border.width: 1
    color: "transparent"

    // The item itself is drawn magnified; its transform is not part of what this renders. The
    // source is taken only while the minimap shows: a source item is drawn apart from the rest of
    // the scene for as long as an effect holds it.
    ShaderEffectSource {
        anchors.centerIn: parent
        width: parent.width - 2 * parent.border.width
        height: parent.height - 2 * parent.border.width
        live: true
        sourceItem: zoomPreview.visible && zoomPreview.previewSource instanceof Item ? zoomPreview.previewSource : null
    }

    Rectangle {
        id: zoomZone

        property real borderWidth: 2.0

        // The scale is meaningful from 1 up; below, the whole preview is in view.
        width: zoomPreview.width / Math.max(1, zoomPreview.scale)
        height: zoomPreview.height / Math.max(1, zoomPreview.scale)
        x: zoomOverlay.width > 0 ? -width * zoomPreview.deltaXY.x / zoomOverlay.width : 0
        y: zoomOverlay.height > 0 ? -height * zoomPreview.deltaXY.y / zoomOverlay.height : 0
        border.color: zoomPreview.fillColor
        border.width: borderWidth
        color: "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 2 * parent.borderWidth
            height: parent.height - 2 * parent.borderWidth
            color: zoomPreview.fillColor
            opacity: 0.5
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: zoomPreview.clicked()
    }
}
