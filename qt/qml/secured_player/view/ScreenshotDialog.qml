import QtCore
import QtQuick
import QtQuick.Dialogs
import secured_player as SPlayer
import "Modals.js" as Modals

// The save dialog of a screenshot. `propose(fileUrl)` opens it on the proposed file; the file the
// user settles on comes out of `fileChosen`, as a local-file URL.
//
// Qt's in-window dialog joins the text in its name field to the folder shown through a bare path
// read as a URL, once the user leaves the field: a typed "%41" comes back as "A", "#" and "?" end
// the path, and a typed absolute path lands inside the folder. So the name is the text as the
// user typed it, read as every desktop save dialog reads it: an absolute path, or one under "~/",
// names the file itself; any other text is a name in the folder shown. Where the name field
// cannot be found, the text is read back from the bare path, as far as the dialog kept it. A file
// picked in the list, the proposed file left alone and the choice of the desktop's own dialog
// come back as local-file URLs, which are taken as they are.
//
// Nothing is written without a name or over a file unasked: blanks after a typed name are dropped;
// a name that is a folder opens it in the dialog; a blank name, a bare extension or a slash at the
// end brings the dialog back with the proposed name; a file that exists is replaced only once the
// user agrees, and otherwise the dialog comes back as the user left it.
FileDialog {
    id: screenshotDialog

    // The item the question whether to replace a file belongs to: it goes with it.
    required property Item owner
    // The in-window dialog's name field, found when the dialog shows, and the name in it as the
    // user left it: the proposed one, or the text last typed.
    property Item nameField: null
    property string enteredName: ""
    // The name field holds the user's own text (typed, or put back after a question) rather than
    // the name of a file picked in the list or proposed.
    property bool nameTyped: false
    // The name the field takes when the dialog shows again with what the user had typed.
    property string nameToRestore: ""
    property string proposedName: ""
    // The question whether to replace an existing file while it is asked, and what it was asked
    // about: the file, and the folder and typed name to come back to.
    property var replaceQuestion: null
    property var questionAsked: null
    // The dialog is about to show again, on another folder or the proposed name.
    property bool showingAgain: false
    // The dialog or its question is in front of the player.
    readonly property bool inUse: visible || replaceQuestion !== null || showingAgain

    signal fileChosen(url fileUrl)

    function propose(fileUrl) {
        const text = String(fileUrl)
        proposedName = text.substring(text.lastIndexOf("/") + 1)
        showAgain(text.substring(0, text.lastIndexOf("/")), text, "")
    }

    // The dialog still closes while it reports the user's choice: it can show again only once
    // that is over.
    function showLater(folderUrl, fileUrl, typedName) {
        showingAgain = true
        Qt.callLater(() => {
            screenshotDialog.showingAgain = false
            screenshotDialog.showAgain(folderUrl, fileUrl, typedName)
        })
    }

    // Opens the dialog in the folder on the file, a file of that folder; the name field then
    // shows the file's name, or the text the user had typed.
    function showAgain(folderUrl, fileUrl, typedName) {
        currentFolder = folderUrl
        selectedFile = fileUrl
        nameToRestore = typedName
        open()
    }

    function inFolder(folderUrl, name) {
        return String(folderUrl).replace(/\/$/, "") + "/" + name
    }

    // The local path the user chose, as it stands: before any extension is added. Blanks typed
    // after the name are not part of it, as in every desktop save dialog.
    function chosenPath() {
        if (nameField && nameTyped)
            return absolutePath(withoutTrailingBlanks(enteredName))
        const chosen = String(selectedFile)
        return chosen.startsWith("file:") ? localPath(chosen) : absolutePath(withoutTrailingBlanks(typedText(localPath(chosen))))
    }

    function withoutTrailingBlanks(typed) {
        return typed.replace(/\s+$/, "")
    }

    // The text typed into the name field, as the dialog's bare path kept it: what follows the
    // folder shown. A path elsewhere is taken as it is.
    function typedText(barePath) {
        const folder = folderPath()
        return barePath.startsWith(folder) ? barePath.substring(folder.length) : barePath
    }

    function absolutePath(typed) {
        if (typed.startsWith("/"))
            return typed
        if (typed.startsWith("~/"))
            return localPath(StandardPaths.writableLocation(StandardPaths.HomeLocation)) + typed.substring(1)
        return folderPath() + typed
    }

    // The folder shown, ending in a slash.
    function folderPath() {
        const folder = localPath(currentFolder)
        return folder.endsWith("/") ? folder : folder + "/"
    }

    // Every character of the path reaches the file name unchanged: each part is percent-encoded.
    function localFileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    // The path of a local-file URL or of a bare path; one whose escapes are no UTF-8 stays as it
    // is.
    function localPath(url) {
        const text = String(url).replace(/^file:\/\//, "")
        try {
            return decodeURIComponent(text)
        } catch (error) {
            return text
        }
    }

    // A name ending in .png, .jpg or .jpeg (in any case) keeps it: that extension decides the
    // format. Any other name gets the extension of the chosen filter appended.
    function withFilterExtension(path) {
        const extensions = selectedNameFilter.extensions
        if (path === "" || /\.(png|jpe?g)$/i.test(path) || !extensions || extensions.length === 0)
            return path
        return path + (path.endsWith(".") ? "" : ".") + extensions[0]
    }

    // Nothing but blanks before the image extension: "   .png", or ".png" after a slash.
    function isNameless(path) {
        return path.substring(path.lastIndexOf("/") + 1).replace(/\.(png|jpe?g)$/i, "").trim() === ""
    }

    function settle() {
        const path = chosenPath()
        const folder = SPlayer.LocalFiles.existingFolder(localFileUrl(path))
        const file = withFilterExtension(path)
        const fileUrl = localFileUrl(file)
        if (String(folder) !== "")
            showLater(folder, inFolder(folder, proposedName), "")
        else if (isNameless(file))
            showLater(currentFolder, inFolder(currentFolder, proposedName), "")
        else if (SPlayer.LocalFiles.exists(fileUrl))
            askToReplace(fileUrl)
        else
            fileChosen(fileUrl)
    }

    // Asks whether the existing file may be replaced. Replace settles on it; Cancel, Escape or
    // closing the question brings the dialog back as the user left it: in the folder shown with
    // the text typed, or on the file picked or proposed. Out of the name field's sight the text
    // cannot be put back: the dialog comes back on the file itself, in its folder.
    function askToReplace(fileUrl) {
        const question = Modals.open("qrc:/qt/qml/Orvane/Modals/Dialog.qml", owner, {
            title: qsTrId("file_already_exists_title"),
            subtitle: qsTrId("file_already_exists_descr").arg(localPath(fileUrl)),
            primaryButtonData: { text: qsTrId("replace_button"), action: () => screenshotDialog.replace() },
            secondaryButtonData: { text: qsTrId("cancel_button"), action: () => screenshotDialog.replaceQuestion.close() }
        })
        const file = String(fileUrl)
        const name = file.substring(file.lastIndexOf("/") + 1)
        const typedName = nameField && nameTyped ? enteredName : ""
        const folderUrl = typedName !== "" ? String(currentFolder) : file.substring(0, file.lastIndexOf("/"))
        const asked = { fileUrl: fileUrl, folderUrl: folderUrl, shownFileUrl: inFolder(folderUrl, name), typedName: typedName }
        if (question) {
            replaceQuestion = question
            questionAsked = asked
        } else {
            showLater(asked.folderUrl, asked.shownFileUrl, asked.typedName)
        }
    }

    function replace() {
        const fileUrl = questionAsked.fileUrl
        questionAsked = null
        replaceQuestion.close()
        fileChosen(fileUrl)
    }

    function findNameField(item) {
        if (item.objectName === "fileNameTextField" && item.visible)
            return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = findNameField(children[i])
            if (found)
                return found
        }
        return null
    }

    // The label of Qt's own Save buttons, in the language of the dialog's other buttons.
    acceptLabel: qsTranslate("QPlatformTheme", "Save")
    fileMode: FileDialog.SaveFile
    nameFilters: ["Images/PNG (*.png)", "Images/JPEG (*.jpg)"]
    // The player asks itself, in its own style, before a file is replaced: a desktop's own dialog
    // would ask a second time.
    options: FileDialog.DontConfirmOverwrite

    onAccepted: settle()
    onVisibleChanged: {
        if (!visible || !parentWindow)
            return
        nameField = findNameField(parentWindow.contentItem)
        if (nameField && nameToRestore !== "") {
            // Edited in place, so that the field still follows the file picked in the list.
            nameField.remove(0, nameField.length)
            nameField.insert(0, nameToRestore)
        }
        nameTyped = nameField !== null && nameToRestore !== ""
        nameToRestore = ""
        enteredName = nameField ? nameField.text : ""
    }
    onSelectedFileChanged: {
        if (String(selectedFile).startsWith("file:"))
            nameTyped = false
    }

    Connections {
        function onClosed() {
            const asked = screenshotDialog.questionAsked
            screenshotDialog.replaceQuestion = null
            screenshotDialog.questionAsked = null
            if (asked)
                screenshotDialog.showAgain(asked.folderUrl, asked.shownFileUrl, asked.typedName)
        }

        target: screenshotDialog.replaceQuestion
    }

    Connections {
        function onTextEdited() {
            screenshotDialog.enteredName = screenshotDialog.nameField.text
            screenshotDialog.nameTyped = true
        }

        target: screenshotDialog.nameField
    }
}
