import QtQuick
import Orvane as Orvane
import Orvane.Timeline as OrvaneTimeline
import secured_player

// The zoomable wall-clock timeline under the picture. It keeps a window of time (its start
// `timestamp` and its scale `resolution`, in UTC milliseconds), which the native view fills
// with ticks and event bars; it places the play-position cursor, hatches what lies outside the
// recording, shows a thumbnail bubble over event bars, and turns drags, clicks, the wheel and
// pinches into panning, seeking and zooming. While the video plays the window follows it.
Item {
    id: timeline

    property double _timestamp: 0
    property double contentX: timestamp / resolution
    property bool enableTimelineAnimation: false
    required property var playerController
    // The sink of the picture that plays (anything with a videoFrameChanged signal): while its
    // frames arrive during playback, they move the cursor.
    property QtObject videoSink: null
    // The window may start up to 5 % of its span before the recording and end up to 5 % after.
    property double possibleEdgeShiftLeft: width * resolution * 0.05
    property double possibleEdgeShiftRight: width * resolution - possibleEdgeShiftLeft
    property double resolution: 86400000 / timelineController.zoom / Math.max(width, 1.0)
    property var timelineController: playerController.timelineController
    property size timelineRange: timelineController.range
    property double timestamp: clamp(_timestamp, timelineRange.width - possibleEdgeShiftLeft,
                                     timelineRange.height - possibleEdgeShiftRight)
    property double visibleEndOfTimeline: timestamp + width * resolution
    // The hold after user input and the window's slide, for those who follow them (tests).
    readonly property alias boundsTimer: boundsTimer
    readonly property alias timelineAnimation: timelineAnimation

    signal inputEvent

    function clamp(n, min, max) {
        return Math.min(max, Math.max(n, min))
    }

    function setTimestamp(ts) {
        if (ts <= 0 || ts === _timestamp)
            return
        _timestamp = ts
    }

    // One step through the controller's zoom table, keeping the time under x in place.
    function makeZoom(x, zoomIn) {
        const cursorTs = timestamp + x * resolution
        if (playerController.playing)
            boundsTimer.restart()
        const changed = zoomIn ? timelineController.increaseZoom() : timelineController.decreaseZoom()
        if (changed)
            setTimestamp(cursorTs - x * resolution)
    }

    // Between the zoom that fits the recording and the largest one, keeping the time under x.
    function toggleMaxZoom(x) {
        const cursorTs = timestamp + x * resolution
        timelineController.toggleMaxZoom()
        setTimestamp(cursorTs - x * resolution)
    }

    // Slides the window until the play position lies 5 % of the width from its left edge, when
    // it has come within 5 % of either edge or left the window.
    function returnToBounds() {
        const shift = width * 0.05 * resolution
        const ts = timelineController.timestamp
        if (timestamp > ts - shift || visibleEndOfTimeline < ts + shift) {
            enableTimelineAnimation = true
            setTimestamp(ts - shift)
        }
        boundsTimer.stop()
    }

    // pos: in the view's coordinates.
    function showPreview(pos) {
        const inBand = pos.y >= 6 && pos.y <= 30
        const thumbnails = timelineController.thumbnailController
        if (inBand) {
            const bar = view.childAt(pos.x, pos.y)
            preview.x = clamp(pos.x - preview.width / 2, 0, width - preview.width)
            if (bar) {
                preview.activityColor = String(bar.color)
                timelineController.requestPreview(pos.x * resolution + timestamp)
            }
        } else if (thumbnails) {
            thumbnails.resetSource()
        }
        preview.onActivity = inBand
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Behavior on timestamp {
        enabled: timeline.enableTimelineAnimation

        SmoothedAnimation {
            id: timelineAnimation

            readonly property int maxAnimationDuration: 200
            readonly property int minAnimationDuration: 50

            duration: timeline.clamp(maxAnimationDuration * 2 / timeline.playerController.playbackSpeed,
                                     minAnimationDuration, maxAnimationDuration)
            velocity: 200

            onRunningChanged: {
                if (!running)
                    timeline.enableTimelineAnimation = false
            }
        }
    }

    Connections {
        target: timeline.timelineController

        function onTimestampChanged() {
            if (!dragHandler.dragActive && !boundsTimer.running)
                timeline.returnToBounds()
        }
    }

    // Holds the window where the user put it for a while after a zoom or a drag during playback.
    // A drag still under way keeps it: the drag's end starts the wait again.
    Timer {
        id: boundsTimer

        interval: 3000

        onTriggered: {
            if (timeline.playerController.playing && !dragHandler.dragActive)
                timeline.returnToBounds()
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        color: ui.ds4.bg.low
    }

    OrvaneTimeline.TimelinePreview {
        id: preview

        readonly property var thumbnails: timeline.timelineController.thumbnailController

        y: view.y - 4 - height
        imageSize: thumbnails ? thumbnails.previewSize : Qt.size(0, 0)
        imgSource: thumbnails ? thumbnails.preview : ""
        previewTime: thumbnails ? timeline.timelineController.timeStringByMediaTS(thumbnails.previewMediaTs) : ""
        visible: !dragHandler.dragActive && dragHandler.mouseArea.containsMouse && onActivity && imgSource !== ""
    }

    TimelineView {
        id: view

        y: 8
        width: timeline.width
        height: 56
        clip: true
        range: Qt.size(timeline.timestamp, timeline.visibleEndOfTimeline)
        resolution: timeline.resolution
        timelineController: timeline.timelineController
        zoom: timeline.timelineController.zoom

        OrvaneTimeline.TimelineCursor {
            id: cursor

            readonly property bool animationEnabled: timeline.timelineController.animateCursor && !window.isResizing
                                                     && !dragHandler.dragActive
            // Every move of the cursor draws the window once more, and a glide draws it at the
            // display's rate while it runs: a faded timeline neither moves nor glides its cursor.
            readonly property bool shown: timeline.opacity > 0
            // The wall-clock time the cursor marks: the play position, or between its updates
            // where playback has got to by the last video frame.
            property double shownTimestamp: 0
            // Centred on the marked time.
            readonly property real playX: (shownTimestamp - timeline.timestamp) / timeline.resolution - width / 2 + view.x
            // Set while the cursor jumps to where the play position went while it was faded.
            property bool catchingUp: false
            // The last play-position update and the last video frame, in ms of Date.now().
            property double updateTimestamp: 0
            property double updateTime: 0
            property double frameTime: 0
            // How far past the last update a frame may carry the cursor, in ms of playback time:
            // the updates come ten times a second.
            readonly property int maxFrameLead: 250

            // A step of less than a pixel shows no glide, only the window drawn at the display's
            // rate for 150 ms: at the fit zoom of a recording of some minutes every step of
            // playback is one. Such a step is drawn where it lands.
            function follow() {
                if (!shown)
                    return
                if (Math.abs(playX - x) < 1)
                    catchUp()
                else
                    x = playX
            }

            function catchUp() {
                catchingUp = true
                x = playX
                catchingUp = false
            }

            function playedSinceUpdate(now) {
                return Math.min(now - updateTime, maxFrameLead) * timeline.playerController.playbackSpeed
            }

            // While video frames arrive during playback each frame moves the cursor, without a
            // glide, to where playback has got to since the last update: the window is drawn for
            // the frame anyway, where a glide restarted at every update would draw it at the
            // display's rate. An update then moves the cursor only when it lands elsewhere (a
            // jump, which glides as before), or when frames no longer come.
            function onPlayPositionUpdate() {
                const now = Date.now()
                const ts = timeline.timelineController.timestamp
                const framesFollow = timeline.playerController.playing && animationEnabled && now - frameTime < maxFrameLead
                                   && Math.abs(updateTimestamp + playedSinceUpdate(now) - ts)
                                      < maxFrameLead * timeline.playerController.playbackSpeed
                updateTimestamp = ts
                updateTime = now
                if (!framesFollow)
                    shownTimestamp = ts
            }

            function onVideoFrame() {
                const now = Date.now()
                frameTime = now
                if (!timeline.playerController.playing || !animationEnabled || cursorMoveAnimation.running
                        || updateTime === 0)
                    return
                catchingUp = true
                shownTimestamp = updateTimestamp + playedSinceUpdate(now)
                catchingUp = false
            }

            parent: view.parent
            y: 0
            z: 1

            onPlayXChanged: follow()
            onShownChanged: {
                if (shown)
                    catchUp()
            }
            Component.onCompleted: {
                shownTimestamp = timeline.timelineController.timestamp
                catchUp()
            }

            Connections {
                target: timeline.timelineController

                function onTimestampChanged() {
                    cursor.onPlayPositionUpdate()
                }
            }

            Connections {
                target: timeline.videoSink

                function onVideoFrameChanged() {
                    cursor.onVideoFrame()
                }
            }

            Connections {
                target: timeline.playerController

                // A pause leaves the cursor on the play position that the player reports.
                function onPlayingChanged() {
                    if (!timeline.playerController.playing)
                        cursor.shownTimestamp = timeline.timelineController.timestamp
                }
            }

            Behavior on x {
                id: cursorBehavior

                enabled: cursor.animationEnabled && cursor.shown && !cursor.catchingUp && !timelineAnimation.running

                // A glide under way ends at its target at once. The animation of a behaviour
                // cannot be completed from outside; a write while the behaviour is disabled
                // stops it and lands.
                onEnabledChanged: {
                    if (!enabled && cursorMoveAnimation.running)
                        cursor.x = cursor.playX
                }

                NumberAnimation {
                    id: cursorMoveAnimation

                    readonly property int animationDuration: 150

                    duration: animationDuration
                }
            }
        }
    }

    OrvaneTimeline.TimelineLoadingZone {
        id: outRangeLeft

        property real _xStart: 0
        property real _xEnd: (timeline.timelineRange.width - view.range.width) / timeline.resolution

        x: _xStart
        y: 12
        width: _xEnd - _xStart
        height: 24
        animate: false
        contentX: timeline.contentX
        visible: _xStart < _xEnd
    }

    OrvaneTimeline.TimelineLoadingZone {
        id: outRangeRight

        property real _xStart: timeline.width - (view.range.height - timeline.timelineRange.height) / timeline.resolution
        property real _xEnd: timeline.width

        x: _xStart
        y: 12
        width: _xEnd - _xStart
        height: 24
        animate: false
        contentX: timeline.contentX
        visible: _xStart < _xEnd
    }

    OrvaneTimeline.TimelineDragHandler {
        id: dragHandler

        onDragAmount: value => timeline.setTimestamp(timeline.timestamp + value * timeline.resolution)
        onDragActiveChanged: {
            if (timeline.playerController.playing)
                boundsTimer.restart()
        }
    }

    // Nothing to pan while both ends of the recording are in view.
    Binding {
        target: dragHandler.dragHandler
        property: "enabled"
        value: window.active && !(outRangeLeft.visible && outRangeRight.visible)
    }

    Connections {
        target: dragHandler.mouseArea

        function onClicked(mouse) {
            timeline.inputEvent()
            if (mouse.button === Qt.LeftButton)
                timeline.timelineController.seekTo(mouse.x * timeline.resolution + timeline.timestamp)
        }

        function onDoubleClicked(mouse) {
            if (mouse.button === Qt.MiddleButton)
                timeline.toggleMaxZoom(mouse.x)
        }

        function onPositionChanged(mouse) {
            timeline.inputEvent()
            if (!dragHandler.dragActive)
                timeline.showPreview(dragHandler.mouseArea.mapToItem(view, mouse.x, mouse.y))
        }

        function onWheel(wheel) {
            timeline.makeZoom(wheel.x, wheel.angleDelta.y > 0)
        }
    }

    Connections {
        target: dragHandler.pinchArea

        function onPinchFinished(pinch) {
            timeline.makeZoom(pinch.point1.x, pinch.scale > 1.0)
        }

        function onSmartZoom(pinch) {
            timeline.toggleMaxZoom(pinch.point1.x)
        }
    }
}
