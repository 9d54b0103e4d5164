import QtQuick

// A stretch of a timeline without data: a dark band hatched with 45-degree lines that scroll
// with the timeline's content (`contentX`), crossed, while shown and `animate` is set, by a soft
// highlight that sweeps from left to right over and over.
Item {
    id: loadingZone

    property bool animate: true
    property double contentX: 0
    // The sweep costs a frame every vsync: it runs only while someone can see it.
    readonly property bool isSweeping: visible && animate && width !== 0

    // Starts the sweep towards the right edge, or retargets a running one.
    function updateAnim(object) {
        if (!isSweeping)
            return
        sweepAnimation.to = width
        sweepAnimation.restart()
    }

    clip: true

    onContentXChanged: canvas.requestPaint()
    onXChanged: canvas.requestPaint()
    onWidthChanged: {
        canvas.requestPaint()
        Qt.callLater(updateAnim)
    }
    onIsSweepingChanged: {
        loadingHandle.park()
        updateAnim()
    }
    Component.onCompleted: updateAnim()

    Canvas {
        id: canvas

        anchors.fill: parent

        onPaint: {
            const context = getContext("2d")
            const w = width
            const h = height
            context.clearRect(0, 0, w, h)
            context.strokeStyle = "#262626"
            context.lineWidth = 1
            context.strokeRect(0, 0, w, h)
            context.save()
            context.beginPath()
            context.rect(0, 0, w, h)
            context.clip()
            context.fillStyle = "#262626"
            context.fillRect(0, 0, w, h)
            context.strokeStyle = "#5e5e5e"
            context.lineWidth = 1
            // The lines' top ends lie at (4 - r) - h + 4k: one pixel left per pixel of content.
            const r = loadingZone.contentX % 4
            for (let x = (4 - r) - h; x < w + h; x += 4.0) {
                context.beginPath()
                context.moveTo(x - h, h)
                context.lineTo(x, 0)
                context.stroke()
            }
            context.restore()
        }
    }

    Rectangle {
        id: loadingHandle

        // Stops the sweep and puts the highlight just outside the left edge.
        function park() {
            sweepAnimation.stop()
            x = -width
        }

        x: -width
        width: 24
        height: loadingZone.height
        visible: loadingZone.width !== 0 && loadingZone.animate

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0.0
                color: "#00D9D9D9"
            }

            GradientStop {
                position: 1.0
                color: "#33FAFAFA"
            }
        }

        SmoothedAnimation {
            id: sweepAnimation

            target: loadingHandle
            property: "x"
            velocity: 200
        }

        // At the right edge it re-enters from the left and sweeps again, once the animation
        // that brought it there has returned.
        onXChanged: {
            if (loadingZone.isSweeping && x >= loadingZone.width) {
                park()
                Qt.callLater(loadingZone.updateAnim)
            }
        }
    }
}
