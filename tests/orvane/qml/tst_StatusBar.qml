import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Windows as OrvaneWindows

// The title bar in the library's frameless window (caption buttons) and in a framed one.
TestCase {
    id: testCase

    name: "StatusBar"

    Component {
        id: frameless

        OrvaneWindows.Window {
            id: hostWindow

            property alias bar: bar

            width: 600
            height: 200
            visible: true
            color: "#202020"

            Orvane.StatusBar {
                id: bar

                width: parent.width
                window: hostWindow
                title: "Vemo media player - 1.0"
            }
        }
    }

    Component {
        id: framed

        OrvaneWindows.Window {
            id: hostWindow

            property alias bar: bar

            width: 600
            height: 200
            flags: Qt.Window
            visible: true

            Orvane.StatusBar {
                id: bar

                width: parent.width
                window: hostWindow
                title: "Vemo media player - 1.0"
            }
        }
    }

    function findAll(item, predicate, found) {
        found = found || []
        if (predicate(item))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], predicate, found)
        return found
    }

    function captionButtons(bar) {
        return findAll(bar, item => item.label !== undefined && item.mainColor !== undefined)
    }

    function visibleCaptionButtons(bar) {
        return captionButtons(bar).filter(button => button.visible)
    }

    function titleTextOf(bar) {
        return findAll(bar, item => item.text === bar.title)[0]
    }

    function shownWindow(component) {
        const window = createTemporaryObject(component, testCase)
        verify(waitForRendering(window.contentItem))
        return window
    }

    function test_framelessWindowGetsItsCaptionButtons() {
        const window = shownWindow(frameless)
        const buttons = visibleCaptionButtons(window.bar)
        compare(buttons.map(button => button.label.codePointAt(0)), [0xE921, 0xE922, 0xE8BB])
        compare(buttons.map(button => button.width), [46, 46, 46])
        compare(buttons[2].x + buttons[2].width + buttons[2].parent.x, 600, "flush with the right edge")
        compare(window.bar.height, 32)
        compare(window.bar.Accessible.name, "status_bar_area")
        compare(titleTextOf(window.bar).Accessible.name, "status_bar_title_text")
        compare(titleTextOf(window.bar).mapToItem(window.bar, 0, 0).x, 48,
                "margin, icon slot and spacing come first, even without an icon")
    }

    function test_hiddenButtonLeavesNoGap() {
        const window = shownWindow(frameless)
        window.isMinimizeButtonHidden = true
        const buttons = visibleCaptionButtons(window.bar)
        compare(buttons.map(button => button.label.codePointAt(0)), [0xE922, 0xE8BB])
        compare(buttons[0].mapToItem(window.bar, 0, 0).x, 600 - 2 * 46)
    }

    function test_maximiseButtonFollowsTheWindow() {
        const window = shownWindow(frameless)
        const maximize = visibleCaptionButtons(window.bar)[1]
        mouseClick(maximize)
        tryCompare(window, "visibility", Window.Maximized)
        compare(maximize.label.codePointAt(0), 0xE923)
        mouseClick(maximize)
        tryCompare(window, "visibility", Window.Windowed)
        compare(maximize.label.codePointAt(0), 0xE922)
    }

    function test_closeButtonClosesTheWindow() {
        const window = shownWindow(frameless)
        mouseClick(visibleCaptionButtons(window.bar)[2])
        tryCompare(window, "visible", false)
    }

    function test_buttonColours() {
        const window = shownWindow(frameless)
        const buttons = visibleCaptionButtons(window.bar)
        const close = buttons[2]
        compare(close.color, Qt.rgba(0, 0, 0, 1))
        mouseMove(close, 20, 10)
        tryCompare(close, "color", Qt.rgba(1, 0, 0, 0.8))
        mouseMove(buttons[0], 20, 10)
        tryCompare(buttons[0], "color", Qt.rgba(1, 1, 1, 0.1))

        const clicked = signalSpy.createObject(testCase, { target: buttons[0], signalName: "clicked" })
        mousePress(buttons[0], 20, 10)
        compare(buttons[0].opacity, 0.9)
        mouseMove(window.bar, 100, 10)
        tryCompare(buttons[0], "opacity", 1)
        compare(buttons[0].color, Qt.rgba(0, 0, 0, 1))
        mouseRelease(window.bar, 100, 10)
        compare(clicked.count, 0, "released off the button: no click")
        clicked.destroy()
    }

    function test_visibility_data() {
        return [
            { tag: "windowed", fullScreen: false, entering: false, exiting: false, visible: true },
            { tag: "full screen", fullScreen: true, entering: false, exiting: false, visible: false },
            { tag: "entering", fullScreen: false, entering: true, exiting: false, visible: false },
            { tag: "exiting", fullScreen: true, entering: false, exiting: true, visible: true },
            { tag: "both", fullScreen: true, entering: true, exiting: true, visible: false }
        ]
    }

    function test_visibility(data) {
        const window = shownWindow(frameless)
        if (data.fullScreen) {
            window.showFullScreen()
            tryCompare(window, "visibility", Window.FullScreen)
        }
        window.isEnteringFullScreen = data.entering
        window.isExitingFullScreen = data.exiting
        compare(window.bar.visible, data.visible)
    }

    function test_framedWindowMovesAndMaximisesItself() {
        const window = shownWindow(framed)
        compare(visibleCaptionButtons(window.bar).length, 0)
        const title = titleTextOf(window.bar)
        fuzzyCompare(title.mapToItem(window.bar, 0, 0).x + title.width / 2, 300, 1, "the title is centred")
        mouseDoubleClickSequence(window.bar, 100, 16)
        tryCompare(window, "visibility", Window.Maximized)
        mouseDoubleClickSequence(window.bar, 100, 16)
        tryCompare(window, "visibility", Window.Windowed)

        window.showFullScreen()
        tryCompare(window, "visibility", Window.FullScreen)
        window.isExitingFullScreen = true
        const captionAreas = findAll(window.bar, item => item.pressAndHoldInterval !== undefined && item.visible
                                                        && item.width === window.bar.width)
        compare(captionAreas.length, 1)
        const doubleClicks = signalSpy.createObject(testCase, { target: captionAreas[0], signalName: "doubleClicked" })
        mouseDoubleClickSequence(window.bar, 100, 16)
        compare(doubleClicks.count, 1, "the double-click reached the caption")
        // A window asked to change its state reports the new one at once.
        compare(window.visibility, Window.FullScreen, "a double-click in full screen does nothing")
        doubleClicks.destroy()
    }

    function test_dragOnAFramedBarStartsASystemMove() {
        const window = shownWindow(framed)
        const dragHandler = findAll(window.bar, item => item.data !== undefined && item.data.length === 1
                                                        && item.data[0].target === null)[0].data[0]
        let activations = 0
        dragHandler.activeChanged.connect(() => activations += dragHandler.active ? 1 : 0)
        mousePress(window.bar, 100, 16)
        mouseMove(window.bar, 140, 16)
        mouseMove(window.bar, 180, 16)
        mouseRelease(window.bar, 180, 16)
        compare(activations, 1)
    }

    function test_frameRateOverlay() {
        const window = shownWindow(frameless)
        const overlay = findAll(window.bar, item => item.children.length === 2
                                                   && item.children[0].text !== undefined
                                                   && item.children[0].text.startsWith("FPS: "))[0]
        verify(!overlay.visible)
        window.bar.showFps = true
        verify(overlay.visible)
        tryVerify(() => overlay.children[0].text !== "FPS: 0", 5000, "the frame animation runs")
        verify(overlay.children[1].text.startsWith("Minimum FPS: "))
    }

    function test_rightToLeftLayoutMirrorsOnlyTheButtons() {
        platform.setLayoutDirection(Qt.RightToLeft)
        const window = shownWindow(frameless)
        const buttons = visibleCaptionButtons(window.bar)
        const xs = buttons.map(button => button.mapToItem(window.bar, 0, 0).x)
        platform.setLayoutDirection(Qt.LeftToRight)
        compare(xs, [92, 46, 0], "close, maximise, minimise from the left")
        compare(titleTextOf(window.bar).mapToItem(window.bar, 0, 0).x, 48)
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
