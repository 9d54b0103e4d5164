import QtQuick
import QtTest
import secured_player as SPlayer
import "Find.js" as Find

// The player's timeline following playback: the window returns to the cursor and pages while
// the video plays, holds for 3000 ms after the user moved it, slides faster at higher speeds;
// the cursor glides only between ordinary play-position updates, or moves with the video frames
// during playback; the middle-button double click, the wheel and pinches zoom about the pointer.
// The hold is ended by firing its timer, never by waiting it out.
Item {
    id: window

    // What the timeline reads of the main window.
    property bool isResizing: false
    property bool active: true

    width: 1000
    height: 200

    // A timeline with its player controller, which goes after it.
    Component {
        id: fixtureComponent

        Item {
            readonly property alias timeline: timeline

            SPlayer.Timeline {
                id: timeline

                width: 1000
                height: 64
                playerController: player
                videoSink: sink
            }

            // Stands in for the picture's sink: the tests announce its frames.
            QtObject {
                id: sink

                signal videoFrameChanged
            }

            SPlayer.PlayerController {
                id: player
            }
        }
    }

    TestCase {
        id: testCase

        name: "Timeline"
        when: windowShown

        readonly property double start: 1704067200000  // 2024-01-01 00:00:00 UTC
        // A 10-minute recording; one zoom step in shows 5 minutes on 1000 px, 300 ms a pixel.
        readonly property var tenMinutes: [[start, start + 600000]]

        function init() {
            window.isResizing = false
        }

        // A timeline over the stretches (pairs of UTC bounds laid end to end in media time),
        // `zoomSteps` steps closer than the fit, its window starting at `windowStart`.
        function makeTimeline(stretches, zoomSteps, windowStart) {
            const timeline = createTemporaryObject(fixtureComponent, window).timeline
            timeline.playerController.loadTimeline(stretches)
            tryCompare(timeline, "enableTimelineAnimation", false)  // the window's move to the recording
            for (let i = 0; i < (zoomSteps || 0); ++i)
                verify(timeline.timelineController.increaseZoom())
            if (windowStart !== undefined) {
                timeline.setTimestamp(windowStart)
                compare(timeline.timestamp, windowStart)
            }
            verify(!timeline.enableTimelineAnimation)
            return timeline
        }

        function cursorOf(timeline) {
            return Find.first(timeline, item => item.animationEnabled !== undefined)
        }

        // Where the cursor belongs now: centred on the play position.
        function cursorTarget(timeline) {
            const cursor = cursorOf(timeline)
            return (timeline.timelineController.timestamp - timeline.timestamp) / timeline.resolution - cursor.width / 2
        }

        function dragHandlerOf(timeline) {
            return Find.first(timeline, item => item.dragAmount !== undefined)
        }

        // A left-button drag over the band that stays active until `release` is called.
        function startDrag(timeline) {
            mousePress(timeline, 500, 30)
            for (let dx = 10; dx <= 60; dx += 10)
                mouseMove(timeline, 500 - dx, 30)
            tryVerify(() => dragHandlerOf(timeline).dragActive, 1000, "the drag did not start")
        }

        function release(timeline) {
            mouseRelease(timeline, 440, 30)
            tryVerify(() => !dragHandlerOf(timeline).dragActive, 1000)
        }

        // A play-position update moves the window when the cursor comes within 5 % of an edge
        // or leaves it; the window then slides until the cursor is 5 % from its left edge.
        function test_returnsToBoundsAndPages_data() {
            return [
                {tag: "cursor well inside", windowStart: start, position: 100000, moves: false},
                {tag: "cursor at the right edge: pages", windowStart: start, position: 290000, moves: true,
                 requested: start + 275000, shown: start + 275000},
                {tag: "cursor near the left edge", windowStart: start + 100000, position: 110000, moves: true,
                 requested: start + 95000, shown: start + 95000},
                {tag: "cursor left of the window", windowStart: start + 200000, position: 50000, moves: true,
                 requested: start + 35000, shown: start + 35000},
                {tag: "cursor right of the window, near the end", windowStart: start, position: 590000, moves: true,
                 requested: start + 575000, shown: start + 315000},  // 95 % of the window before the end
            ]
        }

        function test_returnsToBoundsAndPages(data) {
            const timeline = makeTimeline(tenMinutes, 1, data.windowStart)
            timeline.playerController.playing = true
            timeline.playerController.movePlayPosition(data.position)
            compare(timeline.enableTimelineAnimation, data.moves)
            if (!data.moves) {
                compare(timeline.timestamp, data.windowStart)
                return
            }
            compare(timeline._timestamp, data.requested)
            verify(timeline.timelineAnimation.running)
            tryCompare(timeline, "timestamp", data.shown, 3000)
            tryCompare(timeline, "enableTimelineAnimation", false)
        }

        // For 3000 ms after the user zoomed or dragged during playback the window stays where the
        // user put it; then it returns to the cursor if the video still plays.
        function test_holdsAfterUserInput_data() {
            return [
                {tag: "wheel while playing", playing: true, holds: true,
                 act: timeline => mouseWheel(timeline, 500, 30, 0, 120)},
                {tag: "drag while playing", playing: true, holds: true,
                 act: timeline => { startDrag(timeline); release(timeline) }},
                {tag: "pinch while playing", playing: true, holds: true,
                 act: timeline => pinch(timeline, 400, 600, 300, 700)},
                {tag: "wheel while paused", playing: false, holds: false,
                 act: timeline => mouseWheel(timeline, 500, 30, 0, 120)},
                {tag: "middle double click while playing", playing: true, holds: false,
                 act: timeline => mouseDoubleClickSequence(timeline, 500, 30, Qt.MiddleButton)},
            ]
        }

        function test_holdsAfterUserInput(data) {
            const timeline = makeTimeline(tenMinutes, 1, start)
            timeline.playerController.playing = data.playing
            compare(timeline.boundsTimer.interval, 3000)
            verify(!timeline.boundsTimer.repeat)
            data.act(timeline)
            compare(timeline.boundsTimer.running, data.holds)
            if (!data.holds)
                return

            // While the hold runs, playback does not move the window.
            tryCompare(timeline, "enableTimelineAnimation", false)
            const held = timeline.timestamp
            timeline.playerController.movePlayPosition(590000)
            compare(timeline.timestamp, held)
            compare(timeline.enableTimelineAnimation, false)

            // At its end the window returns to the cursor.
            timeline.boundsTimer.stop()
            timeline.boundsTimer.triggered()
            compare(timeline.enableTimelineAnimation, true)
            compare(timeline._timestamp, start + 590000 - 0.05 * timeline.width * timeline.resolution)
        }

        // When the hold ends while the video is paused the window stays, until the next
        // play-position update.
        function test_aHoldEndingWhilePausedLeavesTheWindow() {
            const timeline = makeTimeline(tenMinutes, 1, start)
            timeline.playerController.playing = true
            mouseWheel(timeline, 500, 30, 0, 120)
            verify(timeline.boundsTimer.running)
            const zoomed = timeline.timestamp
            timeline.playerController.movePlayPosition(590000)
            timeline.playerController.playing = false
            timeline.boundsTimer.stop()
            timeline.boundsTimer.triggered()
            compare(timeline.timestamp, zoomed)
            compare(timeline.enableTimelineAnimation, false)
            timeline.playerController.movePlayPosition(591000)
            compare(timeline.enableTimelineAnimation, true)
        }

        function test_slideDurationFollowsTheSpeed_data() {
            return [
                {tag: "0.5", speed: 0.5, duration: 200}, {tag: "1", speed: 1, duration: 200},
                {tag: "1.5", speed: 1.5, duration: 200}, {tag: "2", speed: 2, duration: 200},
                {tag: "4", speed: 4, duration: 100}, {tag: "8", speed: 8, duration: 50},
                {tag: "16", speed: 16, duration: 50}, {tag: "32", speed: 32, duration: 50},
            ]
        }

        function test_slideDurationFollowsTheSpeed(data) {
            const timeline = makeTimeline(tenMinutes)
            timeline.playerController.playbackSpeed = data.speed
            compare(timeline.timelineAnimation.duration, data.duration)
        }

        // The cursor glides between the play-position updates of ordinary playback, and jumps
        // after seeks, zooms, moves into another stretch, while the window is resized or
        // dragged, and while the window itself slides (it rides along).
        function test_cursorGlidesOnlyBetweenOrdinaryUpdates_data() {
            // The second stretch starts inside the window, away from its edges.
            const two = [[start, start + 150000], [start + 200000, start + 500000]]
            return [
                {tag: "playing on", glides: true, act: t => t.playerController.movePlayPosition(101000)},
                {tag: "after a seek", glides: false, act: t => {
                    t.timelineController.seekTo(start + 200000)
                    t.playerController.movePlayPosition(200000)
                }},
                {tag: "a zoom step", glides: false, act: t => t.timelineController.increaseZoom()},
                {tag: "into the next stretch", stretches: two, glides: false,
                 act: t => t.playerController.movePlayPosition(151000)},
                {tag: "the window is resized", glides: false, act: t => {
                    window.isResizing = true
                    t.playerController.movePlayPosition(101000)
                }},
                {tag: "a drag is under way", glides: false, act: t => {
                    startDrag(t)
                    t.playerController.movePlayPosition(101000)
                    compare(cursorOf(t).x, cursorTarget(t))
                    release(t)
                }},
                {tag: "the window slides", glides: false, act: t => {
                    t.playerController.movePlayPosition(370000)  // near the right edge
                    verify(t.timelineAnimation.running)
                }},
            ]
        }

        function test_cursorGlidesOnlyBetweenOrdinaryUpdates(data) {
            const timeline = makeTimeline(data.stretches || tenMinutes, 1, start + 80000)
            timeline.playerController.movePlayPosition(100000)
            verify(timeline.timelineController.animateCursor)
            const cursor = cursorOf(timeline)
            tryCompare(cursor, "x", cursorTarget(timeline))
            const before = cursor.x

            data.act(timeline)
            if (data.glides) {
                verify(cursor.animationEnabled)
                compare(cursor.x, before)  // the glide has only begun
                tryCompare(cursor, "x", cursorTarget(timeline), 1000)
            } else {
                compare(cursor.x, cursorTarget(timeline))
            }
        }

        // A glide that is under way when the animation is switched off ends at its target at once.
        function test_aRunningGlideCompletesWhenSwitchedOff() {
            const timeline = makeTimeline(tenMinutes, 1, start + 80000)
            timeline.playerController.movePlayPosition(100000)
            const cursor = cursorOf(timeline)
            tryCompare(cursor, "x", cursorTarget(timeline))
            const before = cursor.x
            timeline.playerController.movePlayPosition(101000)
            compare(cursor.x, before)
            window.isResizing = true
            compare(cursor.x, cursorTarget(timeline))
        }

        // While video frames arrive during playback, each frame moves the cursor without a glide
        // to where playback has got to since the last update (at most 250 ms past it); an update
        // in step with the frames leaves the cursor to them, one that lands elsewhere still
        // glides, and a pause leaves the cursor on the reported play position.
        function test_framesMoveTheCursorWhilePlaying() {
            const timeline = makeTimeline(tenMinutes)
            while (timeline.resolution > 20)
                verify(timeline.timelineController.increaseZoom())
            timeline.setTimestamp(start + 100000 - 300 * timeline.resolution)
            const cursor = cursorOf(timeline)
            const frame = () => timeline.videoSink.videoFrameChanged()
            const verifyOnFrameTime = () => {
                const x = cursor.x
                verify(x >= cursorTarget(timeline) - 1e-6 && x <= cursorTarget(timeline) + 250 / timeline.resolution + 1e-6,
                       x + " lies outside the 250 ms after the play position, at " + cursorTarget(timeline))
            }
            timeline.playerController.playing = true
            timeline.playerController.movePlayPosition(100000)
            compare(cursor.x, cursorTarget(timeline))
            frame()
            verifyOnFrameTime()

            timeline.playerController.movePlayPosition(100200)  // 10 px on, in step with the frames
            frame()
            verifyOnFrameTime()  // no glide had begun: it would have held the cursor back

            const before = cursor.x
            timeline.playerController.movePlayPosition(105000)  // a jump, inside the window
            frame()
            compare(cursor.x, before)  // gliding; frames wait for the glide
            tryCompare(cursor, "x", cursorTarget(timeline), 1000)

            frame()
            timeline.playerController.playing = false
            tryCompare(cursor, "x", cursorTarget(timeline), 1000)
            frame()
            compare(cursor.x, cursorTarget(timeline))
        }

        // The middle-button double click switches between the fit and the closest zoom, keeping
        // the time under the pointer; a single middle click seeks nothing.
        function test_middleDoubleClickTogglesTheClosestZoom_data() {
            return [{tag: "left part", x: 300}, {tag: "middle", x: 500}, {tag: "right part", x: 700}]
        }

        function test_middleDoubleClickTogglesTheClosestZoom(data) {
            const timeline = makeTimeline(tenMinutes)
            const controller = timeline.timelineController
            const fit = controller.zoom
            const seeks = createTemporaryObject(spyComponent, testCase, {target: controller, signalName: "requestSeek"})
            const inputs = createTemporaryObject(spyComponent, testCase, {target: timeline, signalName: "inputEvent"})
            const timeUnderPointer = timeline.timestamp + data.x * timeline.resolution

            mouseDoubleClickSequence(timeline, data.x, 30, Qt.MiddleButton)
            compare(controller.zoom, 28800)
            fuzzyCompare(timeline.timestamp + data.x * timeline.resolution, timeUnderPointer, timeline.resolution)
            mouseDoubleClickSequence(timeline, data.x, 30, Qt.MiddleButton)
            compare(controller.zoom, fit)
            compare(seeks.count, 0)
            verify(inputs.count > 0)
        }

        // Two fingers spreading zoom one step in about the first finger, closing one step out.
        // Touch moves reach the items once a frame, and moves sent within one frame arrive as
        // one: each move waits until the pinch area has taken the one before, or a pinch could
        // start where it ends.
        function pinch(timeline, from1, from2, to1, to2) {
            const area = dragHandlerOf(timeline).pinchArea
            const started = createTemporaryObject(spyComponent, testCase, {target: area, signalName: "pinchStarted"})
            const updated = createTemporaryObject(spyComponent, testCase, {target: area, signalName: "pinchUpdated"})
            const fingers = touchEvent(timeline)
            fingers.press(0, timeline, from1, 30).press(1, timeline, from2, 30).commit()
            for (let step = 1; step <= 5; ++step) {
                const f1 = from1 + (to1 - from1) * step / 5
                const f2 = from2 + (to2 - from2) * step / 5
                fingers.move(0, timeline, f1, 30).move(1, timeline, f2, 30).commit()
                tryVerify(() => started.count + updated.count === step, 5000, "the move of the fingers to " + f1 + " and " + f2 + " arrived")
            }
            fingers.release(0, timeline, to1, 30).release(1, timeline, to2, 30).commit()
        }

        function test_pinchZoomsOneStep_data() {
            return [
                {tag: "spread", zoomSteps: 0, from: [450, 550], to: [300, 700], zoom: 288},
                {tag: "close", zoomSteps: 2, from: [300, 700], to: [450, 550], zoom: 288},
            ]
        }

        function test_pinchZoomsOneStep(data) {
            const timeline = makeTimeline(tenMinutes, data.zoomSteps)
            pinch(timeline, data.from[0], data.from[1], data.to[0], data.to[1])
            tryCompare(timeline.timelineController, "zoom", data.zoom)
        }

        // A recording of one second fills 90 % of the view, between two hatched 5 % margins.
        function test_aOneSecondRecordingFillsNinetyPercent() {
            const timeline = makeTimeline([[start, start + 1000]])
            const zones = Find.findAll(timeline, item => item.animate !== undefined && item.contentX !== undefined)
            compare(zones.length, 2)
            fuzzyCompare(zones[0].width, 50, 0.5)
            fuzzyCompare(zones[1].width, 50, 0.5)
            verify(waitForRendering(timeline))
            const view = Find.first(timeline, item => item.zoom !== undefined && item.range !== undefined)
            const bar = view.childAt(500, 16)
            verify(bar)
            compare(String(bar.color), "#adadad")
            fuzzyCompare(bar.x, 50, 1)
            fuzzyCompare(bar.width, 900, 2)
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }
    }
}
