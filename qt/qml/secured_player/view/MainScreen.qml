import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import secured_player

// The player screen: top controls, picture, bottom controls and timeline, top to bottom. The
// three bars fade out after five seconds without input and come back with the next input; they
// keep their room, so the picture never grows.
Item {
    id: mainScreen

    required property var controller

    Component.onCompleted: mouseArea.showControls()

    MouseArea {
        id: mouseArea

        property Timer inactiveTimer: Timer {
            interval: 5000
            repeat: bottomControls.shouldBeVisible || topControls.shouldBeVisible

            // A hold that ends leaves the controls for five seconds more; one that begins
            // brings them back at once.
            onRepeatChanged: restart()
        }
        readonly property bool visibleControls: inactiveTimer.running

        function showControls() {
            inactiveTimer.restart()
        }

        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: true

        onPositionChanged: showControls()
    }

    ColumnLayout {
        anchors.fill: parent
        clip: true
        spacing: 0

        TopControls {
            id: topControls

            Layout.fillWidth: true
            Layout.preferredHeight: 68
            z: 10
            opacity: mouseArea.visibleControls ? 1 : 0
            playerCtrl: mainScreen.controller
            wnd: window

            onInputEvent: mouseArea.showControls()
        }

        VideoView {
            id: videoView

            Layout.fillHeight: true
            Layout.fillWidth: true
            z: 1
            playerCtrl: mainScreen.controller
            showZoomOverlay: mouseArea.visibleControls

            onInputEvent: mouseArea.showControls()
        }

        BottomControls {
            id: bottomControls

            Layout.fillWidth: true
            Layout.preferredHeight: 60
            z: 10
            opacity: mouseArea.visibleControls ? 1 : 0
            playerCtrl: mainScreen.controller

            onInputEvent: mouseArea.showControls()
        }

        Timeline {
            id: timeline

            Layout.fillWidth: true
            Layout.preferredHeight: 64
            z: 10
            opacity: mouseArea.visibleControls ? 1 : 0
            playerController: mainScreen.controller
            videoSink: videoView.videoSink

            onInputEvent: mouseArea.showControls()
        }
    }
}
