import QtQuick

// The invisible input layer over a timeline. A horizontal left-button drag becomes a stream of
// `dragAmount` values (the pointer's horizontal moves, negated, in pixels) by which the host pans;
// the inner mouse area and pinch area are the host's for clicks, hover, the wheel and pinches.
// The layer reaches two parent widths beyond the parent's right edge.
Item {
    id: dragItem

    readonly property bool dragActive: dragHandler.active
    property alias dragHandler: dragHandler
    property alias mouseArea: ma
    property alias pinchArea: pinchArea

    signal dragAmount(real value)

    y: 8
    height: parent ? parent.height - 5 : 0
    width: parent ? 3 * parent.width : 0

    DragHandler {
        id: dragHandler

        // The part of the drag's horizontal distance already reported.
        property real reportedX: 0

        target: null

        onActiveChanged: reportedX = 0
        // The first report after activation includes the distance covered below the threshold.
        onActiveTranslationChanged: {
            if (!active)
                return
            const delta = activeTranslation.x - reportedX
            reportedX = activeTranslation.x
            dragItem.dragAmount(-delta)
        }
    }

    MouseArea {
        id: ma

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        cursorShape: dragItem.dragActive ? Qt.ClosedHandCursor : Qt.ArrowCursor
        hoverEnabled: true
        scrollGestureEnabled: false

        // Accepts pinches and lets them run to their end without moving anything itself.
        PinchArea {
            id: pinchArea

            anchors.fill: parent
            onPinchStarted: {}
            onPinchUpdated: {}
        }
    }
}
