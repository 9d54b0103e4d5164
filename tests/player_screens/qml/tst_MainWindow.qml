import QtQuick
import QtTest
import secured_player as SPlayer
import "Find.js" as Find

// The main window: its title and size, the screen that each pair of statuses shows, the file
// given at start, and drops.
TestCase {
    id: testCase

    name: "MainWindow"

    readonly property url mainPath: "qrc:/qt/qml/secured_player/main.qml"
    readonly property var source: SPlayer.sourceStatus
    readonly property var verification: SPlayer.verificationStatus

    function cleanup() {
        testHost.setInitialFile("")
    }

    function openWindow() {
        const component = Qt.createComponent(mainPath)
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, testCase)
        verify(window)
        tryCompare(window, "visible", true)
        verify(waitForRendering(window.contentItem))
        return window
    }

    function mainLoaderOf(window) {
        const body = window.contentItem.children[1].item
        return body.children[0]
    }

    function test_titleAndSize() {
        const window = openWindow()
        compare(window.title, "Vemo Media Player \u2014 1.0")
        compare(window.minimumWidth, 840)
        compare(window.minimumHeight, 712)
        compare(window.iconSource, "qrc:/qt/qml/secured_player/icons/desktop.ico")
        compare(window.contentItem.children[1].item.color, ui.ds4.bg.low)
    }

    function test_windowIconLoads() {
        const window = openWindow()
        const icon = Find.first(window.contentItem, item => item.source !== undefined
                                && String(item.source).endsWith("desktop.ico"))
        verify(icon)
        tryCompare(icon, "status", Image.Ready)
    }

    // The first state that holds wins: unsupported file, loading, player, welcome.
    function test_screenByStatuses_data() {
        return [
            { tag: "nothing opened", file: "", s: source.Empty, v: verification.Idle, state: "welcomeScreen" },
            { tag: "started with a file, no status yet", file: "file:///a.mp4", s: source.Empty, v: verification.Idle, state: "" },
            { tag: "checking", file: "", s: source.Checking, v: verification.Idle, state: "loadingScreen" },
            { tag: "checking beats a verdict", file: "", s: source.Checking, v: verification.Verified, state: "loadingScreen" },
            { tag: "parsing beats a valid source", file: "", s: source.Valid, v: verification.Parsing, state: "loadingScreen" },
            { tag: "unsupported beats parsing", file: "", s: source.Unsupported, v: verification.Parsing, state: "fileNotSupported" },
            { tag: "not signed beats a valid source", file: "", s: source.Valid, v: verification.NotSigned, state: "fileNotSupported" },
            { tag: "valid", file: "", s: source.Valid, v: verification.Idle, state: "player" },
            { tag: "in progress, source still empty", file: "", s: source.Empty, v: verification.InProgress, state: "player" },
            { tag: "tampered", file: "file:///a.mp4", s: source.Valid, v: verification.Tampered, state: "player" },
            { tag: "verified", file: "", s: source.Empty, v: verification.Verified, state: "player" }
        ]
    }

    function test_screenByStatuses(data) {
        testHost.setInitialFile(data.file)
        const window = openWindow()
        window.controller.sourceStatus = data.s
        window.controller.verificationStatus = data.v
        const loader = mainLoaderOf(window)
        compare(loader.state, data.state)
        const types = {
            "": null,
            welcomeScreen: SPlayer.WelcomeScreen,
            loadingScreen: SPlayer.LoadingScreen,
            fileNotSupported: SPlayer.FileNotSupportedScreen,
            player: SPlayer.MainScreen
        }
        if (types[data.state] === null)
            compare(loader.item, null)
        else
            verify(loader.item instanceof types[data.state], String(loader.item))
        if (loader.item)
            compare(loader.item.width, loader.width)
    }

    // With a file given at start, returning to no status shows no screen, not the welcome one.
    function test_startWithAFile() {
        testHost.setInitialFile("file:///videos/first.mp4")
        const window = openWindow()
        compare(window.controller.calls, ["changeSource(file:///videos/first.mp4)"])
        const loader = mainLoaderOf(window)
        window.controller.sourceStatus = source.Checking
        compare(loader.state, "loadingScreen")
        window.controller.sourceStatus = source.Empty
        compare(loader.state, "")
        compare(loader.item, null)
    }

    // Another file leaves the player screen through loading: nothing of the first one stays.
    function test_anotherFileStartsAfresh() {
        const window = openWindow()
        const controller = window.controller
        controller.deviceInfoReady = true
        controller.deviceInfo = { deviceID: "FIRST" }
        controller.sourceStatus = source.Valid
        controller.verificationStatus = verification.Verified
        const loader = mainLoaderOf(window)
        const firstScreen = loader.item
        verify(firstScreen instanceof SPlayer.MainScreen)
        const infoButton = Find.first(firstScreen, item => item.icon !== undefined && String(item.icon).indexOf("Info-M") >= 0)
        mouseClick(infoButton)
        const popupShown = () => Find.texts(window.contentItem).indexOf("Information") >= 0
        tryVerify(popupShown)

        controller.verificationStatus = verification.Parsing
        compare(loader.state, "loadingScreen")
        tryVerify(() => !popupShown())
        controller.verificationStatus = verification.InProgress
        compare(loader.state, "player")
        verify(loader.item !== firstScreen)
        const badges = Find.texts(loader.item)
        verify(badges.indexOf("Verifying...") >= 0, badges)
    }

    // Escape leaves full screen on every screen, the player screen through its own Escape; out of
    // full screen it leaves the window as it is.
    function test_escapeLeavesFullScreen_data() {
        return [
            { tag: "welcome", s: source.Empty, v: verification.Idle, state: "welcomeScreen" },
            { tag: "loading", s: source.Checking, v: verification.Parsing, state: "loadingScreen" },
            { tag: "not supported", s: source.Unsupported, v: verification.NotSigned, state: "fileNotSupported" },
            { tag: "player", s: source.Valid, v: verification.Verified, state: "player" }
        ]
    }

    function test_escapeLeavesFullScreen(data) {
        const window = openWindow()
        window.controller.sourceStatus = data.s
        window.controller.verificationStatus = data.v
        compare(mainLoaderOf(window).state, data.state)
        window.requestActivate()
        tryCompare(window, "active", true)

        window.showFullScreen()
        tryCompare(window, "visibility", Window.FullScreen)
        keyClick(Qt.Key_Escape)
        tryCompare(window, "visibility", Window.Windowed)

        window.showMaximized()
        tryCompare(window, "visibility", Window.Maximized)
        keyClick(Qt.Key_Escape)
        compare(window.visibility, Window.Maximized)
    }

    // Only local files are opened, the first of several; text and web links are not.
    function test_drop_data() {
        return [
            { tag: "one file", mime: { "text/uri-list": "file:///videos/drop.mp4", "text/plain": "file:///videos/drop.mp4" },
              opened: ["changeSource(file:///videos/drop.mp4)"] },
            { tag: "first local file of several", mime: { "text/uri-list": "https://example.com/a.mp4\r\nfile:///videos/b.mp4\r\nfile:///videos/c.mp4" },
              opened: ["changeSource(file:///videos/b.mp4)"] },
            { tag: "web link", mime: { "text/uri-list": "https://example.com/a.mp4" }, opened: [] },
            { tag: "plain text", mime: { "text/plain": "file:///videos/typed.mp4" }, opened: [] }
        ]
    }

    function test_drop(data) {
        const window = openWindow()
        window.controller.clearCalls()
        compare(testHost.drop(window, Qt.point(400, 300), data.mime), data.opened.length > 0)
        compare(window.controller.calls, data.opened)
    }
}
