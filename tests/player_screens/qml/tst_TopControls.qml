import QtCore
import QtQuick
import QtQuick.Dialogs
import QtTest
import Qt.labs.folderlistmodel
import Orvane.Controls as OrvaneControls
import secured_player as SPlayer
import "Find.js" as Find
import "Player.js" as Player

// The top strip: the verdict badge and its dialog, the file name and date badges, mute, full
// screen, the screenshot flow and the F, M and Escape keys.
TestCase {
    id: testCase

    name: "TopControls"

    readonly property var verification: SPlayer.verificationStatus

    function topControlsOf(window, verdict) {
        const screen = Player.showPlayer(testCase, window, verdict, SPlayer.sourceStatus.Valid)
        return Find.first(screen, item => item instanceof SPlayer.TopControls)
    }

    function badgeWithText(root, text) {
        return Find.first(root, item => item.statusColors !== undefined && item.text === text)
    }

    SignalSpy {
        id: inputSpy

        signalName: "inputEvent"
    }

    function test_verdictBadge_data() {
        return [
            { tag: "idle", verdict: verification.Idle, text: "Verifying...", status: "SECONDARY", clickable: false },
            { tag: "in progress", verdict: verification.InProgress, text: "Verifying...", status: "SECONDARY", clickable: false },
            { tag: "tampered", verdict: verification.Tampered, text: "Tampered", status: "ATTENTION", clickable: true,
              title: "This video is not original", subtitle: "The integrity of this fragment was broken, this file was modified" },
            { tag: "verified", verdict: verification.Verified, text: "Verified", status: "DEFAULT", clickable: true,
              title: "Video integrity is confirmed", subtitle: "This video fragment is original, the footage was not modified" }
        ]
    }

    function test_verdictBadge(data) {
        const window = Player.openWindow(testCase)
        window.controller.sourceStatus = SPlayer.sourceStatus.Valid
        const top = topControlsOf(window, data.verdict)
        const badge = badgeWithText(top, data.text)
        verify(badge, Find.texts(top))
        compare(badge.status, ui.ds4.status[data.status])
        // Only a final verdict lets the controls fade.
        compare(top.shouldBeVisible, !data.clickable)

        mouseClick(badge)
        const dialogShown = () => Find.texts(window.contentItem).indexOf(data.title) >= 0
        if (!data.clickable) {
            // Proof that the click arrived: once the verdict is final the same click opens the
            // dialog, and it is the only one.
            window.controller.verificationStatus = verification.Verified
            mouseClick(badgeWithText(top, "Verified"))
            tryVerify(() => Find.texts(window.contentItem).indexOf("Video integrity is confirmed") >= 0)
            compare(Find.findAll(window.contentItem, item => item.visible && item.text === "Got it" && item.sideMargins !== undefined).length, 1)
            return
        }
        tryVerify(dialogShown)
        verify(Find.texts(window.contentItem).indexOf(data.subtitle) >= 0)
        const gotIt = Find.first(window.contentItem, item => item.text === "Got it" && item.sideMargins !== undefined)
        mouseClick(gotIt)
        tryVerify(() => !dialogShown())
    }

    // An empty name hides its badge; a long one loses its middle before it reaches the buttons.
    function test_fileNameBadge() {
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        const verdict = badgeWithText(top, "Verified")
        compare(verdict.mapToItem(top, 0, 0).x, 8)

        window.controller.mediaFileName = "short.mp4"
        const nameBadge = badgeWithText(top, "short.mp4")
        verify(nameBadge)
        compare(nameBadge.status, ui.ds4.status.TRANSLUCENT)

        window.controller.mediaFileName = "a-very-long-recording-name-".repeat(12) + "end.mp4"
        const longBadge = Find.first(top, item => item.statusColors !== undefined && String(item.text).endsWith("end.mp4"))
        verify(longBadge && longBadge.text.indexOf("\u2026") > 0, longBadge ? longBadge.text : "no badge")
        const mute = Player.button(top, "Volume")
        verify(longBadge.mapToItem(top, longBadge.width, 0).x + 4 + verdict.width < mute.mapToItem(top, 0, 0).x)
    }

    function test_dateBadgeFollowsThePlayPosition() {
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        verify(badgeWithText(top, "1 Jan 1970 00:00:00"), Find.texts(top))
        window.controller.loadTimeline([[1704067200000, 1704067210000]])
        window.controller.movePlayPosition(5000)
        verify(badgeWithText(top, "1 Jan 2024 00:00:05"), Find.texts(top))
    }

    function test_muteButtonAndKey() {
        const window = Player.openWindow(testCase)
        const controller = window.controller
        const top = topControlsOf(window, verification.Verified)
        inputSpy.target = top
        inputSpy.clear()
        controller.clearCalls()
        const mute = Player.button(top, "Volume")
        verify(mute.isEnabled)
        mouseClick(mute)
        compare(controller.calls, ["toggleMute()"])
        controller.muted = true
        verify(String(mute.icon).indexOf("VolumeOff-M") >= 0)

        // Without audio the button is off; the key still toggles.
        controller.muted = false
        controller.hasAudio = false
        compare(mute.isEnabled, false)
        verify(String(mute.icon).indexOf("VolumeOff-M") >= 0)
        controller.clearCalls()
        mouseClick(mute)
        compare(controller.calls, [])
        window.keyEvents.mKeyReleased()
        compare(controller.calls, ["toggleMute()"])
        compare(inputSpy.count, 2)
    }

    function test_fullScreenButtonAndKeys() {
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        inputSpy.target = top
        inputSpy.clear()
        const button = Player.button(top, "FullScreen")
        mouseClick(button)
        tryCompare(window, "visibility", Window.FullScreen)
        verify(String(button.icon).indexOf("OffFullScreen-M") >= 0)
        window.keyEvents.fKeyReleased()
        tryCompare(window, "visibility", Window.Windowed)
        window.keyEvents.fKeyReleased()
        tryCompare(window, "visibility", Window.FullScreen)
        keyClick(Qt.Key_Escape)
        tryCompare(window, "visibility", Window.Windowed)
        // Outside full screen Escape only brings the controls back.
        keyClick(Qt.Key_Escape)
        compare(window.visibility, Window.Windowed)
        compare(inputSpy.count, 5)
    }

    // Without a frame to save the screenshot button is drawn disabled and takes no click; a
    // frame enables it.
    function test_screenshotButtonFollowsTheFrame() {
        const window = Player.openWindow(testCase)
        const controller = window.controller
        controller.hasFrame = false
        const top = topControlsOf(window, verification.Verified)
        const button = Player.button(top, "Photo")
        const content = Find.first(button, item => item.Accessible.name === "_button_contained_rect_medium_icon").parent
        compare(button.isEnabled, false)
        compare(content.opacity, ui.disabledOpacity)
        controller.clearCalls()
        mouseClick(button)
        compare(controller.calls, [])
        compare(saveDialogOf(top).visible, false)

        controller.screenshotProposal = "file:///pictures/Gate.png"
        controller.hasFrame = true
        verify(button.isEnabled)
        verify(content.opacity > ui.disabledOpacity)
        mouseClick(button)
        tryCompare(saveDialogOf(top), "visible", true)
        compare(controller.calls, ["prepareScreenshot()"])
        saveDialogOf(top).reject()
    }

    // The name's extension decides: .png, .jpg and .jpeg in any case are kept; any other name gets
    // the chosen filter's extension. Every character typed reaches the file name as it stands; a
    // typed absolute path, or one under "~/", names the file itself, any other text a name in the
    // folder shown. A file that exists is replaced only once the user agrees; Cancel or Escape
    // bring the dialog back as the user left it. A folder opens in the dialog; a name without a
    // name (blank, or ending in a slash) brings the dialog back with the proposed name, and
    // nothing is saved. Each row runs twice: with the dialog's name field found by the player, and
    // with it out of the player's sight (renamed), as under another Qt or style, where the player
    // reads the name from the path that the dialog hands back.
    function test_screenshotFileName_data() {
        const folder = "file://" + testHost.dataFolder
        const home = "file://" + StandardPaths.writableLocation(StandardPaths.HomeLocation).toString().replace(/^file:\/\//, "")
        const rows = [
            { tag: "proposed, PNG filter", typed: "", filter: 0, saved: folder + "/Gate.png" },
            { tag: "proposed, JPEG filter", typed: "", filter: 1, saved: folder + "/Gate.png" },
            { tag: "jpg, PNG filter", typed: "evidence.jpg", filter: 0, saved: folder + "/evidence.jpg" },
            { tag: "JPEG, PNG filter", typed: "evidence.JPEG", filter: 0, saved: folder + "/evidence.JPEG" },
            { tag: "Png, JPEG filter", typed: "evidence.Png", filter: 1, saved: folder + "/evidence.Png" },
            { tag: "none, PNG filter", typed: "evidence", filter: 0, saved: folder + "/evidence.png" },
            { tag: "none, JPEG filter", typed: "evidence", filter: 1, saved: folder + "/evidence.jpg" },
            { tag: "trailing dot", typed: "evidence.", filter: 0, saved: folder + "/evidence.png" },
            { tag: "another extension", typed: "evidence.bmp", filter: 1, saved: folder + "/evidence.bmp.jpg" },
            { tag: "image extension inside", typed: "evidence.jpg.txt", filter: 0, saved: folder + "/evidence.jpg.txt.png" },
            // The controller reads this as "<folder>/100% #7?.jpg".
            { tag: "%, # and ?", typed: "100% #7?.jpg", filter: 0, saved: folder + "/100%25 %237%3F.jpg" },
            // Read as "<folder>/shot%41 #1?\u00c9.png": "%41" stays as typed. Out of the field's
            // sight only the dialog's own reading of the name is left, in which "%41" became "A".
            { tag: "an escape, # and ? and a letter beyond ASCII", typed: "shot%41 #1?\u00c9.png", filter: 0,
              saved: folder + "/shot%2541 %231%3F\u00c9.png", savedWithoutNameField: folder + "/shotA %231%3F\u00c9.png" },
            { tag: "absolute path", typed: "/elsewhere/typed.png", filter: 0, saved: "file:///elsewhere/typed.png" },
            { tag: "under home", typed: "~/typed", filter: 1, saved: home + "/typed.jpg" },
            { tag: "relative path", typed: "case 7/typed.png", filter: 0, saved: folder + "/case 7/typed.png" },
            // Blanks after a name are not part of it; blanks inside it are.
            { tag: "blanks inside", typed: "Entrance North 10_30.png", filter: 0, saved: folder + "/Entrance North 10_30.png" },
            { tag: "blanks after", typed: "evidence.jpg  ", filter: 0, saved: folder + "/evidence.jpg" },
            { tag: "existing, replaced", typed: "kept.png", filter: 1, asks: "kept.png", answer: "Replace" },
            { tag: "existing, cancelled", typed: "kept.png", filter: 0, asks: "kept.png", answer: "Cancel" },
            { tag: "existing without its extension, Escape", typed: "kept", filter: 0, asks: "kept.png", answer: "Escape" },
            { tag: "existing with a blank after it, replaced", typed: "kept.png ", filter: 0, asks: "kept.png", answer: "Replace" },
            { tag: "existing with a blank after it, cancelled", typed: "kept.png ", filter: 1, asks: "kept.png", answer: "Cancel" },
            // Out of the field's sight the typed text cannot come back: the file itself does.
            { tag: "existing in a folder, cancelled", typed: "shots/old.png", filter: 0, asks: "shots/old.png", answer: "Cancel",
              backInWithoutNameField: folder + "/shots" },
            { tag: "existing as proposed, replaced", proposed: "kept.png", typed: "", filter: 0, asks: "kept.png", answer: "Replace" },
            { tag: "existing as proposed, cancelled", proposed: "kept.png", typed: "", filter: 0, asks: "kept.png", answer: "Cancel" },
            { tag: "blank", typed: "   ", filter: 0, opens: folder },
            { tag: "extension only", typed: ".png", filter: 0, opens: folder },
            { tag: "extension and a blank", typed: ".png ", filter: 0, opens: folder },
            { tag: "a blank and an extension", typed: " .png", filter: 1, opens: folder },
            { tag: "missing folder", typed: "missing/", filter: 1, opens: folder },
            { tag: "existing folder", typed: "shots/", filter: 0, opens: folder + "/shots" },
            { tag: "existing folder without a slash", typed: "shots", filter: 0, opens: folder + "/shots" },
            { tag: "home", typed: "~/", filter: 0, opens: home }
        ]
        const data = []
        for (const row of rows) {
            data.push(Object.assign({}, row, { tag: row.tag + ", name field found", nameFieldFound: true }))
            data.push(Object.assign({}, row, { tag: row.tag + ", name field not found", nameFieldFound: false }))
        }
        return data
    }

    function test_screenshotFileName(data) {
        testHost.createDataFile("kept.png")
        testHost.createDataFile("shots/old.png")
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        const controller = window.controller
        const folder = "file://" + testHost.dataFolder
        const proposed = data.proposed ?? "Gate.png"
        const dialog = saveDialogOf(top)
        const field = openSaveDialog(window, top, folder + "/" + proposed, data.nameFieldFound)
        if (data.typed !== "")
            typeName(field, data.typed)
        const filters = Find.first(window.contentItem, item => item.displayText === "Images/PNG (*.png)")
        filters.currentIndex = data.filter
        filters.activated(data.filter)
        controller.clearCalls()
        clickSave(window)
        if (data.saved) {
            const saved = data.nameFieldFound ? data.saved : data.savedWithoutNameField ?? data.saved
            compare(controller.calls, ["saveScreenshot(" + saved + ")"])
            compare(dialog.visible, false)
        } else if (data.opens) {
            tryVerify(() => saveDialogShown(window))
            compare(String(dialog.currentFolder), data.opens)
            tryCompare(field, "text", proposed)
            compare(controller.calls, [])
        } else {
            const path = testHost.dataFolder + "/" + data.asks
            const replace = replaceQuestionOf(window, top, path)
            if (data.answer !== "Replace") {
                if (data.answer === "Escape")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(libraryButton(window, "Cancel"))
                tryVerify(() => saveDialogShown(window))
                compare(String(dialog.currentFolder), data.nameFieldFound ? folder : data.backInWithoutNameField ?? folder)
                if (data.nameFieldFound)
                    tryCompare(field, "text", data.typed === "" ? proposed : data.typed)
                compare(controller.calls, [])
                // The same name asks again.
                clickSave(window)
                mouseClick(replaceQuestionOf(window, top, path))
            } else {
                mouseClick(replace)
            }
            compare(controller.calls, ["saveScreenshot(" + folder + "/" + data.asks + ")"])
            tryCompare(window, "isDialogOpened", false)
            compare(dialog.visible, false)
        }
    }

    // Opens the save dialog on the proposed file once its list is read, and returns its name field.
    // Out of the player's sight, the field is renamed before the dialog shows again.
    function openSaveDialog(window, top, proposal, nameFieldFound) {
        const dialog = saveDialogOf(top)
        window.controller.screenshotProposal = proposal
        mouseClick(Player.button(top, "Photo"))
        tryCompare(dialog, "visible", true)
        const field = Find.first(window.contentItem, item => item.objectName === "fileNameTextField")
        if (!nameFieldFound) {
            dialog.reject()
            field.objectName = "renamedByTheTest"
            mouseClick(Player.button(top, "Photo"))
            tryCompare(dialog, "visible", true)
        }
        compare(dialog.nameField === field, nameFieldFound)
        // Once the list is read the dialog makes the proposed file current and takes the focus:
        // typing must come after that.
        const list = Find.first(window.contentItem, item => item.objectName === "fileDialogListView")
        tryCompare(list.model, "status", FolderListModel.Ready)
        return field
    }

    function typeName(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        // A Latin-1 letter beyond ASCII goes by its key, whose code is the letter's.
        for (const character of text)
            keyClick(character.charCodeAt(0) > 0x7f ? character.charCodeAt(0) : character)
        compare(field.text, text)
    }

    function saveButton(window) {
        return Find.first(window.contentItem, item => item.visible && item.text === "Save" && item.clicked !== undefined)
    }

    // On screen, not only open by its own account.
    function saveDialogShown(window) {
        return saveButton(window) !== null
    }

    function clickSave(window) {
        mouseClick(saveButton(window))
    }

    function libraryButton(window, text) {
        return Find.first(window.contentItem, item => item.visible && item.text === text && item.sideMargins !== undefined)
    }

    // The question whether to replace the file at `path`, with the player kept in view behind it;
    // returns its Replace button, the accent one, beside Cancel.
    function replaceQuestionOf(window, top, path) {
        let replace = null
        tryVerify(() => (replace = libraryButton(window, "Replace")) !== null)
        // Laid out: the popup sizes itself to its buttons before the frame that shows it.
        verify(waitForRendering(window.contentItem))
        verify(replace instanceof OrvaneControls.ButtonContained)
        verify(libraryButton(window, "Cancel") instanceof OrvaneControls.ButtonOutlined)
        const texts = Find.texts(window.contentItem)
        verify(texts.indexOf("File already exists") >= 0, texts)
        verify(texts.indexOf(path + " already exists. Do you want to replace it?") >= 0, texts)
        compare(window.isDialogOpened, true)
        verify(top.shouldBeVisible)
        return replace
    }

    function saveDialogOf(top) {
        const dialogs = Player.objects(top, object => object.fileMode === FileDialog.SaveFile)
        compare(dialogs.length, 1)
        return dialogs[0]
    }

    // Without a current frame there is nothing to save, and no dialog opens.
    function test_screenshotWithoutAFrame() {
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        window.controller.screenshotProposal = ""
        window.controller.clearCalls()
        mouseClick(Player.button(top, "Photo"))
        // The click's handler ran to its end, and it opens the dialog there or never.
        compare(window.controller.calls, ["prepareScreenshot()"])
        compare(saveDialogOf(top).visible, false)
        compare(window.isDialogOpened, false)
    }

    function test_screenshotSaved_data() {
        return [
            { tag: "as proposed", filter: 0, saved: "saveScreenshot(file://" + testHost.dataFolder + "/Gate_1 Jan 2024 00_00_05.png)" },
            { tag: "JPEG filter chosen", filter: 1, saved: "saveScreenshot(file://" + testHost.dataFolder + "/Gate_1 Jan 2024 00_00_05.png)" }
        ]
    }

    function test_screenshotSaved(data) {
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        const controller = window.controller
        controller.screenshotProposal = "file://" + testHost.dataFolder + "/Gate_1 Jan 2024 00_00_05.png"
        controller.clearCalls()
        mouseClick(Player.button(top, "Photo"))
        const dialog = saveDialogOf(top)
        tryCompare(dialog, "visible", true)
        compare(String(dialog.currentFolder), "file://" + testHost.dataFolder)
        compare(String(dialog.selectedFile), "file://" + testHost.dataFolder + "/Gate_1 Jan 2024 00_00_05.png")
        compare(dialog.nameFilters, ["Images/PNG (*.png)", "Images/JPEG (*.jpg)"])
        compare(window.isDialogOpened, true)
        verify(top.shouldBeVisible)
        // The button that saves says so.
        verify(Find.first(window.contentItem, item => item.visible && item.text === "Save" && item.clicked !== undefined))
        compare(Find.first(window.contentItem, item => item.visible && item.text === "Open"), null)
        // The filter as the user picks it in the dialog's list of filters.
        const filters = Find.first(window.contentItem, item => item.displayText === "Images/PNG (*.png)")
        filters.currentIndex = data.filter
        filters.activated(data.filter)
        dialog.accept()
        tryCompare(window, "isDialogOpened", false)
        compare(controller.calls, ["prepareScreenshot()", data.saved])
        verify(!top.shouldBeVisible)
    }

    // A file picked in the list after a name was typed is the one saved, once the user agrees to
    // replace it; cancelled, the dialog comes back on it.
    function test_screenshotOverAPickedFile() {
        testHost.createDataFile("earlier shot #1.png")
        const window = Player.openWindow(testCase)
        const top = topControlsOf(window, verification.Verified)
        const controller = window.controller
        const dialog = saveDialogOf(top)
        const field = openSaveDialog(window, top, "file://" + testHost.dataFolder + "/Gate.png", true)
        typeName(field, "typed.png")
        let picked = null
        tryVerify(() => (picked = Find.first(window.contentItem, item => item.visible && item.fileName === "earlier shot #1.png")) !== null)
        mouseClick(picked)
        tryCompare(field, "text", "earlier shot #1.png")
        controller.clearCalls()
        clickSave(window)
        const path = testHost.dataFolder + "/earlier shot #1.png"
        replaceQuestionOf(window, top, path)
        mouseClick(libraryButton(window, "Cancel"))
        tryVerify(() => saveDialogShown(window))
        tryCompare(field, "text", "earlier shot #1.png")
        compare(controller.calls, [])

        clickSave(window)
        mouseClick(replaceQuestionOf(window, top, path))
        compare(controller.calls, ["saveScreenshot(file://" + testHost.dataFolder + "/earlier shot %231.png)"])
    }

    // Cancelled, or the screen gone with the dialog or its question open: the frame is dropped and
    // nothing is saved.
    function test_screenshotCancelledOrScreenGone() {
        testHost.createDataFile("taken.png")
        const window = Player.openWindow(testCase)
        const controller = window.controller
        const top = topControlsOf(window, verification.Verified)
        controller.screenshotProposal = "file://" + testHost.dataFolder + "/a.png"
        mouseClick(Player.button(top, "Photo"))
        const dialog = saveDialogOf(top)
        tryCompare(dialog, "visible", true)
        controller.clearCalls()
        dialog.reject()
        compare(controller.calls, ["discardScreenshot()"])

        mouseClick(Player.button(top, "Photo"))
        tryCompare(window, "isDialogOpened", true)
        controller.clearCalls()
        controller.verificationStatus = verification.Parsing  // another file: the screen goes
        tryCompare(window, "isDialogOpened", false)
        verify(controller.calls.indexOf("discardScreenshot()") >= 0, controller.calls)

        const shownAgain = topControlsOf(window, verification.Verified)
        controller.screenshotProposal = "file://" + testHost.dataFolder + "/taken.png"
        mouseClick(Player.button(shownAgain, "Photo"))
        tryCompare(saveDialogOf(shownAgain), "visible", true)
        clickSave(window)
        replaceQuestionOf(window, shownAgain, testHost.dataFolder + "/taken.png")
        controller.clearCalls()
        controller.verificationStatus = verification.Parsing
        tryCompare(window, "isDialogOpened", false)
        tryVerify(() => libraryButton(window, "Replace") === null)
        verify(controller.calls.indexOf("discardScreenshot()") >= 0, controller.calls)
        verify(!controller.calls.some(call => call.startsWith("saveScreenshot")), controller.calls)
    }

    function test_failedScreenshotIsReported() {
        const window = Player.openWindow(testCase)
        topControlsOf(window, verification.Verified)
        window.controller.failScreenshot("file://" + testHost.dataFolder + "/full%20disk.png")
        tryVerify(() => Find.texts(window.contentItem).indexOf(testHost.dataFolder + "/full disk.png") >= 0)
    }
}
