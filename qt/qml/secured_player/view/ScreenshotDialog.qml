import QtCore
import QtQuick
import QtQuick.Dialogs

// The save dialog of a screenshot. `chosenFile()` is the file the user named, as a local-file URL.
//
// Qt's in-window dialog joins the text in its name field to the folder shown through a bare path
// read as a URL, once the user leaves the field: a typed "%41" comes back as "A", "#" and "?" end
// the path, and a typed absolute path lands inside the folder. So when the dialog hands back such
// a path, the name is the text as the user typed it (or the proposed name), read as every desktop
// save dialog reads it: an absolute path, or one under "~/", names the file itself; any other
// text is a name in the folder shown. A file picked in the list, the proposed file left alone and
// the choice of the desktop's own dialog come back as local-file URLs, which are taken as they
// are.
FileDialog {
    id: screenshotDialog

    // The in-window dialog's name field, found when the dialog shows, and the name in it as the
    // user left it: the proposed one, or the text last typed.
    property Item nameField: null
    property string enteredName: ""

    function chosenFile() {
        const chosen = String(selectedFile)
        if (chosen.startsWith("file:") || !nameField)
            return withFilterExtension(chosen)
        return withFilterExtension(localFileUrl(absolutePath(enteredName)))
    }

    function absolutePath(typed) {
        if (typed.startsWith("/"))
            return typed
        if (typed.startsWith("~/"))
            return localPath(StandardPaths.writableLocation(StandardPaths.HomeLocation)) + typed.substring(1)
        const folder = localPath(currentFolder)
        return (folder.endsWith("/") ? folder : folder + "/") + typed
    }

    // Every character of the path reaches the file name unchanged: each part is percent-encoded.
    function localFileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    function localPath(folderUrl) {
        return decodeURIComponent(String(folderUrl).replace(/^file:\/\//, ""))
    }

    // A name ending in .png, .jpg or .jpeg (in any case) keeps it: that extension decides the
    // format. Any other name gets the extension of the chosen filter appended.
    function withFilterExtension(fileUrl) {
        const extensions = selectedNameFilter.extensions
        if (fileUrl === "" || /\.(png|jpe?g)$/i.test(fileUrl) || !extensions || extensions.length === 0)
            return fileUrl
        return fileUrl + (fileUrl.endsWith(".") ? "" : ".") + extensions[0]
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

    onVisibleChanged: {
        if (!visible || !parentWindow)
            return
        nameField = findNameField(parentWindow.contentItem)
        enteredName = nameField ? nameField.text : ""
    }

    Connections {
        function onTextEdited() {
            screenshotDialog.enteredName = screenshotDialog.nameField.text
        }

        target: screenshotDialog.nameField
    }
}
