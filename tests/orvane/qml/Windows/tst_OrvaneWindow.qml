import QtQuick
import QtTest
import Orvane.Windows as OrvaneWindows

// The application windows: title bar and body, popup height, the preset sizes
// and the monitor number window.
TestCase {
    id: testCase

    name: "OrvaneWindow"

    Component {
        id: playerWindow

        OrvaneWindows.WindowMediumPlayer {
            width: 900
            height: 712
            visible: true
            statusBarTitle: "Vemo media player - 1.0"
            bodyComponent: Rectangle {
                objectName: "body"
                color: "#202020"
            }
        }
    }

    Component {
        id: mediumWindow

        OrvaneWindows.WindowMedium {
            width: 900
            height: 600
            visible: true
        }
    }

    Component {
        id: monitorWindow

        OrvaneWindows.MonitorIndexWindow {}
    }

    function shown(component, properties) {
        const window = createTemporaryObject(component, testCase, properties || {})
        verify(window)
        verify(waitForRendering(window.contentItem))
        return window
    }

    function findText(item, text) {
        if (item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function test_maxPopupHeight_data() {
        return [
            { tag: "even", height: 712, expected: 648 },
            { tag: "odd", height: 1001, expected: 936 }
        ]
    }

    function test_maxPopupHeight(data) {
        const window = shown(playerWindow)
        window.height = data.height
        tryCompare(window, "maxPopupHeight", data.expected)
    }

    function test_titleBarAboveTheBodyUntilFullScreen() {
        const window = shown(playerWindow)
        const bar = window.statusBarComponent
        const body = window.contentItem.children[1].item
        compare(body.objectName, "body")
        compare(bar.height, 32)
        compare(bar.width, 900)
        compare(body.mapToItem(null, 0, 0).y, 32)
        compare(body.height, 712 - 32)

        window.showFullScreen()
        tryCompare(window, "visibility", Window.FullScreen)
        compare(bar.visible, false)
        compare(body.mapToItem(null, 0, 0).y, 0)
        tryCompare(body, "height", window.height)

        window.showNormal()
        tryCompare(window, "visibility", Window.Windowed)
        compare(bar.visible, true)
        compare(body.mapToItem(null, 0, 0).y, 32)
    }

    function test_titleFollowsTheStatusBarTitle() {
        const window = shown(playerWindow)
        compare(window.title, "Vemo media player - 1.0")
        verify(findText(window.statusBarComponent, "Vemo media player - 1.0"))
        window.statusBarTitle = "Vemo media player - 1.1"
        compare(window.title, "Vemo media player - 1.1")
    }

    function test_settingsOnTheNativeWindow() {
        const window = shown(playerWindow)
        compare(window.color, Qt.color("#000000"))
        compare(window.trafficLightsMargin, Qt.size(16, 0))
        compare(window.application, window)
        const accessible = window.contentItem.Accessible
        compare(accessible.name, "orvane_window_area")
        compare(accessible.role, Accessible.Window)
        window.accessiblePrefix = "player"
        compare(accessible.name, "player_area")
    }

    function test_presetSizes() {
        const player = shown(playerWindow)
        compare([player.minimumWidth, player.minimumHeight], [875, 680])

        const medium = shown(mediumWindow)
        compare([medium.minimumWidth, medium.maximumWidth, medium.minimumHeight], [840, 840, 560])
        medium.titleBarHeight = 40
        compare(medium.minimumHeight, 568)
    }

    function test_monitorNumberInTheBottomLeftCorner() {
        const window = createTemporaryObject(monitorWindow, testCase, { monitorIndex: 1 })
        tryCompare(window, "visible", true)
        verify(findText(window.contentItem, "2"))
        compare([window.minimumWidth, window.maximumWidth, window.minimumHeight, window.maximumHeight],
                [200, 200, 200, 200])
        const screen = window.Screen
        compare(window.x, screen.virtualX + 72)
        tryCompare(window, "y", screen.virtualY + screen.height - window.height - 52)
        verify(window.flags & Qt.WindowTransparentForInput)
        verify(window.flags & Qt.WindowStaysOnTopHint)
        verify(!(window instanceof OrvaneWindows.Window), "a plain framework window")
    }
}
