import QtQuick
import Orvane as Orvane

// The busy indicator: a 270-degree arc over a track, turning clockwise once a second while
// visible. `finalize()` closes the arc, fills the ring into a disc and grows a check mark in it;
// the spinner then stays in that finished picture.
Item {
    id: spinner

    property var accessiblePrefix: ""
    property var size: ui.ds4.spinnerSize.L
    readonly property real borderWidth: (function () {
        switch (size) {
        case ui.ds4.spinnerSize.L:
        case ui.ds4.spinnerSize.XL:
            return 4
        default:
            return 2
        }
    })()
    // Undefined for a size that is none of the four tokens, which leaves the size as it was.
    readonly property real sizeInPixels: {
        switch (size) {
        case ui.ds4.spinnerSize.S:
            return 16
        case ui.ds4.spinnerSize.M:
            return 24
        case ui.ds4.spinnerSize.L:
            return 40
        case ui.ds4.spinnerSize.XL:
            return 80
        }
    }

    // Closes the arc 9 degrees every 25 ms, then fills the ring and shows the check mark. Once
    // started, further calls change nothing: the sequence runs once and its end stays.
    function finalize() {
        if (finalAnimationTimer.running || spinnerItem.arcEnd >= 360)
            return
        finalAnimationTimer.start()
    }

    width: sizeInPixels
    height: sizeInPixels

    Accessible.name: accessiblePrefix + "_spinner"
    Accessible.role: Accessible.Graphic

    SequentialAnimation {
        id: finalAnimation

        running: false

        NumberAnimation {
            target: finishCircle
            property: "border.width"
            to: spinner.width / 2
            duration: 300
        }

        NumberAnimation {
            target: checkMarkSource
            property: "scale"
            to: 1
            duration: 200
        }
    }

    Item {
        id: spinnerItem

        property real arcBegin: 0
        property real arcEnd: 270
        property real lineWidth: spinner.borderWidth

        anchors.fill: parent

        onArcBeginChanged: canvas.requestPaint()
        onArcEndChanged: canvas.requestPaint()

        // Hidden, it stops where it is; shown again, it starts over from 0. A closed ring turns no more.
        RotationAnimation on rotation {
            id: rotationAnimation

            from: 0
            to: 360
            direction: RotationAnimation.Clockwise
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible && spinnerItem.arcEnd < 360
        }

        Canvas {
            id: canvas

            anchors.fill: parent
            onPaint: {
                const context = getContext("2d")
                const x = width / 2
                const y = height / 2
                const start = Math.PI * spinnerItem.arcBegin / 180
                const end = Math.PI * spinnerItem.arcEnd / 180
                const radius = width / 2 - spinnerItem.lineWidth / 2

                context.reset()
                context.beginPath()
                context.arc(x, y, radius, end, start, false)
                context.lineWidth = spinnerItem.lineWidth
                context.strokeStyle = ui.ds4.figure.disabled
                context.stroke()

                context.beginPath()
                context.arc(x, y, radius, start, end, false)
                context.strokeStyle = ui.ds4.figure.interactive
                context.stroke()
            }
        }

        Timer {
            id: finalAnimationTimer

            interval: 25
            repeat: true
            onTriggered: {
                spinnerItem.arcEnd += 9
                if (spinnerItem.arcEnd === 360) {
                    rotationAnimation.stop()
                    stop()
                    finalAnimation.start()
                }
            }
        }
    }

    Rectangle {
        id: finishCircle

        anchors.fill: parent
        color: ui.ds4.figure.transparent
        radius: spinner.width
        border.color: ui.ds4.figure.interactive
        border.width: 0
    }

    Orvane.Icon {
        id: checkMarkSource

        anchors.centerIn: parent
        iconSize: ui.ds4.iconSize.S
        source: ui.icons.Check.S
        scale: 0

        Accessible.ignored: true
    }
}
