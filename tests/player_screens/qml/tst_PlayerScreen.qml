import QtQuick
import QtTest
import secured_player as SPlayer
import "Find.js" as Find
import "Player.js" as Player

// The player screen: its layout, the controls that fade after five seconds without input, the
// picture with its outputs, clicks and zoom, and the timeline's clicks, wheel and hover.
TestCase {
    id: testCase

    name: "PlayerScreen"

    readonly property double start: 1704067200000  // 2024-01-01 00:00:00 UTC

    function partOf(screen, type) {
        return Find.first(screen, item => item instanceof type)
    }

    SignalSpy {
        id: seekSpy

        signalName: "seekRequested"
    }

    function test_layoutKeepsThePictureBetweenTheBars() {
        const window = Player.openWindow(testCase)
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.Verified, SPlayer.sourceStatus.Valid)
        const video = partOf(screen, SPlayer.VideoView)
        compare(video.height, screen.height - 192)
        compare(video.mapToItem(screen, 0, 0).y, 68)
        compare(partOf(screen, SPlayer.Timeline).height, 64)
        compare(partOf(screen, SPlayer.BottomControls).height, 60)
    }

    SignalSpy {
        id: timerRuns

        signalName: "runningChanged"
    }

    SignalSpy {
        id: timerTicks

        signalName: "triggered"
    }

    // The timer whose run keeps the controls shown. The tests take its time in hand: a short
    // interval stands for five seconds gone by, a long one for input that comes soon enough.
    function inactivityTimerOf(screen) {
        return Find.first(screen, item => item.inactiveTimer !== undefined).inactiveTimer
    }

    // With the verdict final the controls fade five seconds after the last input and come back
    // with the next one; every input starts the five seconds again. The picture keeps its size.
    function test_controlsFadeAndReturn() {
        const window = Player.openWindow(testCase)
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.Verified, SPlayer.sourceStatus.Valid)
        const top = partOf(screen, SPlayer.TopControls)
        const video = partOf(screen, SPlayer.VideoView)
        const height = video.height
        const timer = inactivityTimerOf(screen)
        compare(timer.interval, 5000)
        compare(timer.repeat, false)
        verify(timer.running)
        compare(top.opacity, 1)

        timerRuns.target = timer
        timerRuns.clear()
        mouseMove(screen, 300, 300)
        mouseMove(screen, 310, 300)
        verify(timerRuns.count >= 2, "the move did not start the five seconds again")
        verify(timer.running)

        timerTicks.target = timer
        timerTicks.clear()
        timer.interval = 1
        tryCompare(timerTicks, "count", 1)
        tryCompare(top, "opacity", 0)
        tryCompare(partOf(screen, SPlayer.Timeline), "opacity", 0)
        tryCompare(partOf(screen, SPlayer.BottomControls), "opacity", 0)
        compare(video.height, height)

        timer.interval = 3600000
        mouseMove(screen, 320, 300)
        verify(timer.running)
        tryCompare(top, "opacity", 1)
    }

    // While the verification runs the controls stay however long it takes; the verdict starts
    // the five seconds after which they fade.
    function test_verificationHoldsTheControls() {
        const window = Player.openWindow(testCase)
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.InProgress, SPlayer.sourceStatus.Valid)
        const bottom = partOf(screen, SPlayer.BottomControls)
        const timer = inactivityTimerOf(screen)
        compare(timer.interval, 5000)
        verify(timer.repeat)

        timerTicks.target = timer
        timerTicks.clear()
        timer.interval = 1
        tryVerify(() => timerTicks.count >= 3)
        verify(timer.running)
        compare(bottom.opacity, 1)

        timer.interval = 3600000
        timerRuns.target = timer
        timerRuns.clear()
        window.controller.verificationStatus = SPlayer.verificationStatus.Verified
        compare(timer.repeat, false)
        verify(timerRuns.count >= 2, "the verdict did not start the five seconds")
        verify(timer.running)
        compare(bottom.opacity, 1)

        timer.interval = 1
        tryCompare(bottom, "opacity", 0)
    }

    function test_pictureOutputsClicksAndZoom() {
        const window = Player.openWindow(testCase)
        const controller = window.controller
        controller.clearCalls()
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.Verified, SPlayer.sourceStatus.Valid)
        compare(controller.calls, ["setOutputs(video,audio)"])
        const video = partOf(screen, SPlayer.VideoView)
        const overlay = Find.first(video, item => item.getMatrix !== undefined)

        controller.clearCalls()
        mouseClick(video, 200, 200)
        compare(controller.calls, ["togglePlay()"])

        // Ctrl with a click zooms about the pointer and does not toggle playback.
        controller.clearCalls()
        mouseClick(video, 200, 200, Qt.LeftButton, Qt.ControlModifier)
        fuzzyCompare(overlay.scale, 1 + 8 / 3, 0.001)
        compare(controller.calls, [])
        // Only a new height starts the picture again unzoomed.
        window.width = window.width + 40
        fuzzyCompare(overlay.scale, 1 + 8 / 3, 0.001)
        window.height = window.height + 40
        tryCompare(overlay, "scale", 1)

        controller.clearCalls()
        controller.verificationStatus = SPlayer.verificationStatus.Parsing
        tryVerify(() => controller.calls.indexOf("setOutputs(null,null)") === 0, 5000, String(controller.calls))
    }

    function timelineWithTwoStretches(window) {
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.Verified, SPlayer.sourceStatus.Valid)
        window.controller.loadTimeline([[start, start + 2000], [start + 60000, start + 62000]])
        seekSpy.target = window.controller
        seekSpy.clear()
        const timeline = partOf(screen, SPlayer.Timeline)
        verify(waitForRendering(timeline))
        return timeline
    }

    // At the fit zoom the whole recording shows with both ends hatched, and nothing pans.
    function test_timelineFitsTheRecording() {
        const window = Player.openWindow(testCase)
        const timeline = timelineWithTwoStretches(window)
        const zones = Find.findAll(timeline, item => item.animate !== undefined && item.contentX !== undefined)
        compare(zones.length, 2)
        verify(zones[0].visible && zones[1].visible)
        const handler = Find.first(timeline, item => item.dragAmount !== undefined)
        compare(handler.dragHandler.enabled, false)
        fuzzyCompare(timeline.timestamp, start - 0.05 * 62000 / 0.9, 1)
    }

    // A click seeks to the time under the pointer; a time in the gap goes to the next stretch.
    function test_timelineClickSeeks() {
        const window = Player.openWindow(testCase)
        const timeline = timelineWithTwoStretches(window)
        const xOf = utc => (utc - timeline.timestamp) / timeline.resolution
        mouseClick(timeline, xOf(start + 1000), 30)
        mouseClick(timeline, xOf(start + 30000), 30)
        mouseClick(timeline, xOf(start + 1000), 30, Qt.RightButton)
        compare(seekSpy.count, 2)
        fuzzyCompare(seekSpy.signalArguments[0][0], 1000, 2 * timeline.resolution)
        compare(seekSpy.signalArguments[1][0], 2000)
    }

    // The wheel zooms one step about the pointer; out of the fit zoom there is nothing to do.
    function test_timelineWheelZoomsAboutThePointer() {
        const window = Player.openWindow(testCase)
        const timeline = timelineWithTwoStretches(window)
        const controller = window.controller.timelineController
        const fit = controller.zoom
        const before = timeline.timestamp
        mouseWheel(timeline, 200, 30, 0, -120)
        compare(controller.zoom, fit)
        compare(timeline.timestamp, before)

        const x = 300
        const timeUnderPointer = timeline.timestamp + x * timeline.resolution
        mouseWheel(timeline, x, 30, 0, 120)
        verify(controller.zoom > fit)
        fuzzyCompare(timeline.timestamp + x * timeline.resolution, timeUnderPointer, 1)
        verify(Find.first(timeline, item => item.dragAmount !== undefined).dragHandler.enabled)
    }

    // Over a bar the bubble takes the bar's kind and a thumbnail is asked for; above or below
    // the band it is gone.
    function test_timelineHover() {
        const window = Player.openWindow(testCase)
        const timeline = timelineWithTwoStretches(window)
        const preview = Find.first(timeline, item => item.previewTime !== undefined)
        const x = (start + 1000 - timeline.timestamp) / timeline.resolution
        mouseMove(timeline, x - 2, 20)
        mouseMove(timeline, x, 20)
        verify(preview.onActivity)
        compare(preview.activityColor, "#adadad")
        fuzzyCompare(preview.x, Math.max(0, x - preview.width / 2), 1)
        mouseMove(timeline, x, 50)
        verify(!preview.onActivity)
        verify(!preview.visible)
    }

    // The cursor glides between play-position updates while the timeline shows. A faded timeline
    // holds its cursor, since every move would draw the window again for nothing; shown again,
    // the cursor stands at the play position at once, without a glide across the gap.
    function test_fadedTimelineHoldsItsCursor() {
        const window = Player.openWindow(testCase)
        const timeline = timelineWithTwoStretches(window)
        const screen = Player.mainLoader(window).item
        const cursor = Find.first(timeline, item => item.playX !== undefined)
        window.controller.movePlayPosition(100)
        compare(cursor.x, cursor.playX)  // the first update after loading jumps
        window.controller.movePlayPosition(1900)
        verify(cursor.x < cursor.playX - 1)  // gliding
        tryCompare(cursor, "x", cursor.playX, 1000)

        tryCompare(timeline, "opacity", 0, 7000)
        const held = cursor.x
        window.controller.movePlayPosition(2500)
        compare(cursor.x, held)

        mouseMove(screen, 300, 300)
        mouseMove(screen, 310, 300)
        tryVerify(() => timeline.opacity > 0, 1000)
        compare(cursor.x, cursor.playX)
        verify(cursor.x > held + 100)

        // A step of less than a pixel lands at once: its glide would show nothing.
        const msPerPixel = timeline.resolution
        window.controller.movePlayPosition(2500 + msPerPixel / 2)
        compare(cursor.x, cursor.playX)
        window.controller.movePlayPosition(2500 + msPerPixel * 10)
        verify(cursor.x < cursor.playX - 1)
    }
}
