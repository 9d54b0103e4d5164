import QtQuick
import QtTest
import secured_player as SPlayer
import "Find.js" as Find
import "Player.js" as Player

// The bottom strip: play and pause, the jumps, the speed label and sheet, the keys, and the
// device-information and help buttons.
TestCase {
    id: testCase

    name: "BottomControls"

    readonly property double start: 1704067200000  // 2024-01-01 00:00:00 UTC

    function bottomControlsOf(window) {
        const screen = Player.showPlayer(testCase, window, SPlayer.verificationStatus.Verified, SPlayer.sourceStatus.Valid)
        return Find.first(screen, item => item instanceof SPlayer.BottomControls)
    }

    SignalSpy {
        id: inputSpy

        signalName: "inputEvent"
    }

    SignalSpy {
        id: seekSpy

        signalName: "seekRequested"
    }

    function test_speedLabelAndSheet_data() {
        return [
            { tag: "0.5", speed: 0.5, label: "0.5X", selected: 0 },
            { tag: "normal", speed: 1, label: "1X", selected: 1 },
            { tag: "1.5", speed: 1.5, label: "1.5X", selected: 2 },
            { tag: "32", speed: 32, label: "32X", selected: 7 },
            { tag: "none of the eight", speed: 3, label: "3X", selected: -1 }
        ]
    }

    function test_speedLabelAndSheet(data) {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        window.controller.playbackSpeed = data.speed
        const speedButton = Find.first(bottom, item => item.text === data.label && item.contentWidth !== undefined)
        verify(speedButton, Find.texts(bottom))
        mouseClick(speedButton)
        // Made on the click and let go once closed.
        const sheet = speedButton.sheet
        verify(sheet)
        tryCompare(sheet, "opened", true)
        verify(bottom.shouldBeVisible)
        compare(sheet.title, "Playback speed")
        compare(sheet.options.map(option => option.text), ["0.5x", "Normal", "1.5x", "2x", "4x", "8x", "16x", "32x"])
        compare(sheet.options.map(option => option.isSelected).indexOf(true), data.selected)
        // Above the button, its left edge on the button's, 1 pixel between them.
        compare(sheet.x, 0)
        compare(sheet.y, -(sheet.height + 1))

        window.controller.clearCalls()
        sheet.optionSelected(3)
        compare(window.controller.calls, ["setPlaybackSpeed(2)"])
        sheet.close()
        tryCompare(bottom, "shouldBeVisible", false)
        tryCompare(speedButton, "sheet", null)
    }

    // Digits set the speed without bringing the controls back; the other keys bring them back.
    function test_keys_data() {
        return [
            { tag: "1", key: Qt.Key_1, call: "setPlaybackSpeed(0.5)", input: 0 },
            { tag: "2", key: Qt.Key_2, call: "setPlaybackSpeed(1)", input: 0 },
            { tag: "3", key: Qt.Key_3, call: "setPlaybackSpeed(1.5)", input: 0 },
            { tag: "4", key: Qt.Key_4, call: "setPlaybackSpeed(2)", input: 0 },
            { tag: "5", key: Qt.Key_5, call: "setPlaybackSpeed(4)", input: 0 },
            { tag: "6", key: Qt.Key_6, call: "setPlaybackSpeed(8)", input: 0 },
            { tag: "7", key: Qt.Key_7, call: "setPlaybackSpeed(16)", input: 0 },
            { tag: "8", key: Qt.Key_8, call: "setPlaybackSpeed(32)", input: 0 },
            { tag: "9", key: Qt.Key_9, call: undefined, input: 0 },
            { tag: "space", key: Qt.Key_Space, call: "togglePlay()", input: 1 },
            { tag: "right", key: Qt.Key_Right, call: "advancePosition(5)", input: 1 },
            { tag: "left", key: Qt.Key_Left, call: "advancePosition(-5)", input: 1 }
        ]
    }

    function test_keys(data) {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        inputSpy.target = bottom
        inputSpy.clear()
        window.controller.clearCalls()
        keyClick(data.key)
        compare(window.controller.calls, data.call ? [data.call] : [])
        compare(inputSpy.count, data.input)
    }

    // Two stretches: [start, start + 2 s) and [start + 60 s, start + 62 s), media 0 to 4 s.
    function loadTwoStretches(window) {
        window.controller.loadTimeline([[start, start + 2000], [start + 60000, start + 62000]])
        seekSpy.target = window.controller
        seekSpy.clear()
    }

    function test_jumpsByButtonsAndKeys() {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        loadTwoStretches(window)
        const prev = Player.button(bottom, "Prev")
        const next = Player.button(bottom, "Next")
        compare(prev.isEnabled, false)  // the recording's first millisecond
        compare(next.isEnabled, true)

        mouseClick(next)  // to the end of the first stretch
        compare(seekSpy.signalArguments[0][0], 1999)
        window.controller.movePlayPosition(1999)
        window.keyEvents.periodKeyPressed()  // on to the second stretch
        compare(seekSpy.signalArguments[1][0], 2000)
        window.controller.movePlayPosition(3000)
        compare(prev.isEnabled, true)
        window.keyEvents.commaKeyPressed()  // back to the second stretch's start
        compare(seekSpy.signalArguments[2][0], 2000)
    }

    // While playing, a second press within the double-click interval counts from the first
    // press's target; while paused it counts from the play position.
    function test_quickSecondPreviousJump_data() {
        return [
            { tag: "playing", playing: true, second: 1999 },
            { tag: "paused", playing: false, second: 2000 }
        ]
    }

    function test_quickSecondPreviousJump(data) {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        loadTwoStretches(window)
        window.controller.playing = data.playing
        window.controller.movePlayPosition(3000)
        const prev = Player.button(bottom, "Prev")
        mouseClick(prev)
        compare(seekSpy.signalArguments[0][0], 2000)
        mouseClick(prev)
        compare(seekSpy.signalArguments[1][0], data.second)
    }

    function test_playPause() {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        const play = Player.button(bottom, "Start")
        window.controller.clearCalls()
        mouseClick(play)
        compare(window.controller.calls, ["togglePlay()"])
        window.controller.playing = true
        verify(String(play.icon).indexOf("Pause-M") >= 0)
    }

    function test_deviceInformationButton() {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        const info = Player.button(bottom, "Info")
        compare(info.isEnabled, false)
        mouseClick(info)

        // Once the information is ready the same click opens the popup, and it is the only one:
        // the first click opened none.
        window.controller.deviceInfo = { unitMAC: "00:1A:2B:3C:4D:5E", deviceID: "VMC4030A1B2C3", durationMs: 4000 }
        window.controller.deviceInfoReady = true
        mouseClick(info)
        tryVerify(() => Find.texts(window.contentItem).indexOf("VMC4030A1B2C3") >= 0)
        compare(Find.texts(window.contentItem).filter(text => text === "Information").length, 1)
        // The popup shows the map as it was when it opened, in the frames drawn after a change.
        window.controller.deviceInfo = { deviceID: "OTHER" }
        verify(waitForRendering(window.contentItem))
        verify(Find.texts(window.contentItem).indexOf("OTHER") < 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => Find.texts(window.contentItem).indexOf("VMC4030A1B2C3") < 0)
    }

    function test_helpButton() {
        const window = Player.openWindow(testCase)
        const bottom = bottomControlsOf(window)
        inputSpy.target = bottom
        inputSpy.clear()
        mouseClick(Player.button(bottom, "Question"))
        tryVerify(() => Find.texts(window.contentItem).indexOf("How to use player") >= 0)
        compare(inputSpy.count, 1)
    }
}
