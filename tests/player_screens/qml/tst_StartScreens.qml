import QtQuick
import QtQuick.Dialogs
import QtTest
import secured_player as SPlayer
import "Find.js" as Find
import "Player.js" as Player

// The welcome, unsupported-file and loading screens, and opening a file from the first two.
TestCase {
    id: testCase

    name: "StartScreens"

    function fileDialogOf(screen) {
        const dialogs = Player.objects(screen, object => object.fileMode === FileDialog.OpenFile)
        compare(dialogs.length, 1)
        return dialogs[0]
    }

    function test_texts_data() {
        return [
            { tag: "welcome", source: SPlayer.sourceStatus.Empty, illustration: "AccessInstaller-Illustration-XL.svg",
              kind: 0, texts: ["Welcome to Vemo Media Player!",
                               "It allows you to playback video from Vemo device and verify their integrity with digital signature certificate",
                               "Upload video"] },
            { tag: "unsupported file", source: SPlayer.sourceStatus.Unsupported, illustration: "Error-Illustration-XL.svg",
              kind: 2, texts: ["This file type is not supported",
                               "The video may be broken or downloaded from non-Vemo video device", "Select another"] }
        ]
    }

    function test_texts(data) {
        const window = Player.openWindow(testCase)
        window.controller.sourceStatus = data.source
        const screen = Player.mainLoader(window).item
        const shown = Find.texts(screen)
        for (let i = 0; i < data.texts.length; ++i)
            verify(shown.indexOf(data.texts[i]) >= 0, data.texts[i] + " not in " + shown)
        const plug = Find.first(screen, item => item.illustrationKind !== undefined && item.icon !== undefined)
        compare(plug.illustrationKind, data.kind)
        verify(String(plug.icon).endsWith(data.illustration), String(plug.icon))
        const body = Find.first(screen, item => item.text === data.texts[1] && item.status !== undefined)
        compare(body.status, ui.ds4.status.NOT_IMPORTANT)
        compare(screen.color, ui.ds4.bg.base)
    }

    function test_loadingScreenShowsOnlyASpinner() {
        const window = Player.openWindow(testCase)
        window.controller.sourceStatus = SPlayer.sourceStatus.Checking
        const screen = Player.mainLoader(window).item
        const spinner = Find.first(screen, item => item.sizeInPixels !== undefined)
        compare(spinner.width, 40)
        verify(spinner.visible)
        compare(Find.texts(screen), [])
        const centre = spinner.mapToItem(screen, spinner.width / 2, spinner.height / 2)
        fuzzyCompare(centre.x, screen.width / 2, 1)
        fuzzyCompare(centre.y, screen.height / 2, 1)
    }

    // The dialog starts in the folder the controller names when the screen is made, filters
    // MP4 files only, and hands an accepted file over before its folder is remembered.
    function test_openAFile() {
        const window = Player.openWindow(testCase)
        const controller = window.controller
        controller.videoFolder = "file://" + testHost.dataFolder
        controller.sourceStatus = SPlayer.sourceStatus.Unsupported  // a new screen reads the folder
        controller.clearCalls()
        const screen = Player.mainLoader(window).item
        const dialog = fileDialogOf(screen)
        compare(String(dialog.currentFolder), "file://" + testHost.dataFolder)
        compare(dialog.nameFilters, ["Videos/MP4 (*.mp4)"])

        const file = Qt.resolvedUrl("tst_StartScreens.qml")  // a file that exists
        dialog.selectedFile = file  // as if the user had chosen it
        mouseClick(Find.first(screen, item => item.text === "Select another" && item.sideMargins !== undefined))
        tryCompare(dialog, "visible", true)
        compare(window.isDialogOpened, true)
        dialog.accept()
        tryCompare(window, "isDialogOpened", false)
        compare(controller.calls, ["changeSource(" + file + ")", "saveVideoPath(" + file + ")"])
    }

    function test_cancelChangesNothing() {
        const window = Player.openWindow(testCase)
        const screen = Player.mainLoader(window).item
        window.controller.clearCalls()
        const dialog = fileDialogOf(screen)
        dialog.open()
        tryCompare(window, "isDialogOpened", true)
        dialog.reject()
        tryCompare(window, "isDialogOpened", false)
        compare(window.controller.calls, [])
        verify(Player.mainLoader(window).item === screen)
    }

    // A screen that goes while its dialog is open takes the dialog with it.
    function test_screenGoesWithItsDialog() {
        const window = Player.openWindow(testCase)
        const dialog = fileDialogOf(Player.mainLoader(window).item)
        dialog.open()
        tryCompare(window, "isDialogOpened", true)
        window.controller.sourceStatus = SPlayer.sourceStatus.Checking
        tryCompare(window, "isDialogOpened", false)
    }
}
