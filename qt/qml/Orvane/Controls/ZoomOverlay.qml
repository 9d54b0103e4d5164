import QtQuick

// A transparent input layer for the digital zoom of the item beneath it. Ctrl+click, Ctrl+wheel
// and pinching zoom between `minScale` and `maxScale` about the pointer; dragging and pixel
// scrolling pan. `getMatrix()` gives the transform for the magnified item, which must occupy
// the overlay's rectangle. Plain clicks and double-clicks go on to the mouse areas beneath; a
// click that ends a drag does not. While zoomed, a minimap in the top right corner shows the
// part in view, and a click on it resets the zoom.
MouseArea {
    id: zoomOverlay

    // Set by the first move of a press: the click that ends the press is then consumed.
    property bool aDrag: false
    // Position of the magnified item's top-left corner; kept within [size × (1 − scale), 0].
    property point deltaXY: Qt.point(0, 0)
    property bool isPreviewVisible: true
    readonly property real maxScale: 8.0
    readonly property real minScale: 1.0
    property var previewSource
    // The zoom factor. Replaces the item's own scale, so the overlay is never drawn scaled.
    property real scale: 1.0
    // Zoom step of one wheel notch, as a fraction of the current scale.
    property real speed: 0.2
    property point startPan: Qt.point(0, 0)
    property real topMargin: 0

    signal inputEvent

    // A value that is not a number keeps the current scale, itself brought within the bounds.
    function clampScale(value) {
        if (!isFinite(value))
            return isFinite(scale) ? Math.max(minScale, Math.min(maxScale, scale)) : minScale
        return Math.max(minScale, Math.min(maxScale, value))
    }

    // Brings the offsets back into [size × (1 − scale), 0], so that the magnified item covers the
    // overlay. Offsets that are not numbers become 0.
    function checkBounds() {
        const s = clampScale(scale)
        let x = isFinite(deltaXY.x) ? deltaXY.x : 0
        let y = isFinite(deltaXY.y) ? deltaXY.y : 0
        if (x > 0)
            x = 0
        if (y > 0)
            y = 0
        if (width - x > width * s)
            x = width - width * s
        if (height - y > height * s)
            y = height - height * s
        if (x !== deltaXY.x || y !== deltaXY.y)
            deltaXY = Qt.point(x, y)
    }

    function getMatrix() {
        return Qt.matrix4x4(scale, 0, 0, deltaXY.x,
                            0, scale, 0, deltaXY.y,
                            0, 0, 1, 0,
                            0, 0, 0, 1)
    }

    function pan(x, y) {
        deltaXY = Qt.point(deltaXY.x + x, deltaXY.y + y)
        checkBounds()
    }

    function resetZoom() {
        deltaXY.x = 0
        deltaXY.y = 0
        scale = 1.0
    }

    function simpleZoom(newScale) {
        scale = clampScale(newScale)
        checkBounds()
    }

    // Keeps the item point under (x, y) in place. A previous scale that is not a valid factor
    // gives no point to keep: only the bounds apply then.
    function zoom(x, y, newScale) {
        const previous = scale
        scale = clampScale(newScale)
        if (isFinite(previous) && previous > 0)
            deltaXY = Qt.point(x - (x - deltaXY.x) * scale / previous, y - (y - deltaXY.y) * scale / previous)
        checkBounds()
    }

    // Takes a wheel event, or any object with its x, y, angleDelta, pixelDelta and modifiers.
    function handleWheel(wheel) {
        inputEvent()
        if (wheel.modifiers & Qt.ControlModifier) {
            const step = Math.max(-1, Math.min(1, wheel.angleDelta.y)) * speed * scale
            zoom(wheel.x, wheel.y, scale + step)
        } else if (wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0) {
            pan(wheel.pixelDelta.x, wheel.pixelDelta.y)
        }
    }

    anchors.fill: parent
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    cursorShape: visible ? Qt.ArrowCursor : Qt.BlankCursor
    propagateComposedEvents: true

    // The bounds depend on the size too: a smaller overlay must not show past the item's edges.
    onWidthChanged: checkBounds()
    onHeightChanged: checkBounds()

    onPressed: mouse => {
        aDrag = false
        startPan = Qt.point(mouse.x, mouse.y)
    }
    // Only moves with a button held pan; with hover tracking on, others arrive here too.
    onPositionChanged: mouse => {
        if (mouse.buttons === Qt.NoButton)
            return
        aDrag = true
        inputEvent()
        pan(mouse.x - startPan.x, mouse.y - startPan.y)
        startPan = Qt.point(mouse.x, mouse.y)
    }
    onReleased: mouse => {
        startPan = Qt.point(mouse.x, mouse.y)
        mouse.accepted = aDrag
    }
    onClicked: mouse => {
        if (mouse.modifiers & Qt.ControlModifier) {
            if (mouse.button === Qt.LeftButton)
                zoom(mouse.x, mouse.y, scale + maxScale / 3.0)
            else if (mouse.button === Qt.RightButton)
                zoom(mouse.x, mouse.y, scale - maxScale / 3.0)
            inputEvent()
        } else {
            mouse.accepted = aDrag
        }
    }
    onDoubleClicked: mouse => mouse.accepted = (mouse.modifiers & Qt.ControlModifier) !== 0
    onWheel: wheel => handleWheel(wheel)

    PinchArea {
        property real initialScale: 1.0

        anchors.fill: parent
        enabled: zoomOverlay.enabled

        onPinchStarted: {
            zoomOverlay.inputEvent()
            initialScale = zoomOverlay.scale
        }
        onPinchUpdated: pinch => {
            zoomOverlay.inputEvent()
            zoomOverlay.zoom(pinch.center.x, pinch.center.y, initialScale * pinch.scale)
        }
    }

    ZoomPreview {
        id: zoomPreview

        width: 150
        height: 98
        deltaXY: zoomOverlay.deltaXY
        fillColor: "#0FBF96"
        previewSource: zoomOverlay.previewSource
        scale: zoomOverlay.scale
        topMargin: zoomOverlay.topMargin
        visible: scale > 1.0 && zoomOverlay.isPreviewVisible

        onClicked: zoomOverlay.resetZoom()
    }
}
