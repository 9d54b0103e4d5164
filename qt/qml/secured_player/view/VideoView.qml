import QtQuick
import QtQml
import QtMultimedia
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Controls as OrvaneControls

// The picture of the player screen: the controller's video scaled to fit, with the library's
// digital zoom and pan over it. A click toggles playback; every interaction is reported by
// `inputEvent`. The view does not clip: a zoomed picture reaches under the bars around it.
Item {
    id: videoView

    required property var playerCtrl
    property bool showZoomOverlay: false
    // The sink of the picture, which announces every frame it is handed.
    readonly property alias videoSink: videoOutput.videoSink

    signal inputEvent

    Component.onCompleted: playerCtrl.setOutputs(videoOutput, audioOutput)
    Component.onDestruction: playerCtrl.setOutputs(null, null)

    Rectangle {
        id: videoContainer

        anchors.fill: parent
        color: ui.ds4.bg.low
        transform: Matrix4x4 {
            matrix: zoomOverlay.getMatrix()
        }

        // A new height (a resized window, full screen on or off) starts again unzoomed.
        onHeightChanged: zoomOverlay.resetZoom()

        VideoOutput {
            id: videoOutput

            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
        }
    }

    AudioOutput {
        id: audioOutput
    }

    Orvane.MouseArea {
        id: clickableArea

        anchors.fill: parent
        hoverEnabled: true

        onClicked: {
            videoView.playerCtrl.togglePlay()
            videoView.inputEvent()
        }
        onPositionChanged: videoView.inputEvent()

        OrvaneControls.ZoomOverlay {
            id: zoomOverlay

            hoverEnabled: false
            opacity: videoView.showZoomOverlay ? 1 : 0
            previewSource: videoContainer

            onInputEvent: videoView.inputEvent()

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }
}
