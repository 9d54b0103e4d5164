import QtQuick
import QtTest

// The dialog as callers create it, from its resource path: its texts, its three buttons and
// what their clicks run, its size and its closing.
Item {
    id: testCase

    property real maxPopupHeight: 936

    width: 1000
    height: 1000

    QtObject {
        id: window

        property int flags: Qt.Window

        function startSystemMove() {}
    }

    TestCase {
        name: "Dialog"
        when: windowShown

        readonly property url dialogPath: "qrc:/qt/qml/Orvane/Modals/Dialog.qml"

        // The first item below `item` whose `accessiblePrefix` is `prefix`.
        function findByPrefix(item, prefix) {
            if (item.accessiblePrefix === prefix)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByPrefix(item.children[i], prefix)
                if (found)
                    return found
            }
            return null
        }

        function openDialog(properties) {
            const component = Qt.createComponent(dialogPath)
            compare(component.status, Component.Ready, component.errorString())
            const dialog = component.createObject(testCase, properties || {})
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function buttonsOf(dialog) {
            return ["first", "second", "third"].map(place => findByPrefix(dialog.contentItem, "dialog_popup_" + place))
        }

        function test_defaults() {
            const dialog = openDialog()
            const buttons = buttonsOf(dialog)
            compare(findByPrefix(dialog.contentItem, "dialog_popup_title").text, "Title")
            const description = findByPrefix(dialog.contentItem, "dialog_popup_description")
            compare(description.text, "Subtitle")
            compare(description.status, ui.ds4.status.SECONDARY)
            compare(buttons[0].text, "title")
            verify(buttons[0].visible)
            verify(!buttons[1].visible)
            verify(!buttons[2].visible)
            mouseClick(buttons[0])
            verify(dialog.opened, "the default action does nothing")
            dialog.close()
        }

        function test_sizeFollowsTheContent() {
            const dialog = openDialog()
            const container = findByPrefix(dialog.contentItem, "dialog_popup")
            compare(dialog.width, 500)
            verify(container.contentHeight > 100)
            compare(dialog.height, container.contentHeight)
            compare(container.Accessible.name, "dialog_popup_container")
            const buttonHeight = buttonsOf(dialog)[0].height
            dialog.secondaryButtonData = { text: "Cancel", action: () => {} }
            tryCompare(dialog, "height", container.contentHeight)
            compare(buttonsOf(dialog)[2].visible, true)
            dialog.close()
        }

        function test_buttonLooks_data() {
            const status = ui.ds4.status
            return [
                { tag: "attention", given: status.ATTENTION, first: status.ATTENTION, second: status.DEFAULT, third: status.ATTENTION },
                { tag: "default", given: status.DEFAULT, first: status.DEFAULT, second: status.DEFAULT, third: status.DEFAULT },
                { tag: "warning is not honoured", given: status.WARNING, first: status.DEFAULT, second: status.DEFAULT, third: status.DEFAULT },
                { tag: "absent", given: undefined, first: status.DEFAULT, second: status.DEFAULT, third: status.DEFAULT }
            ]
        }

        function test_buttonLooks(data) {
            const dialog = openDialog({
                primaryButtonData: { text: "One", status: data.given, action: () => {} },
                extraButtonData: { text: "Two", status: data.given, action: () => {} },
                secondaryButtonData: { text: "Three", status: data.given, action: () => {} } })
            const buttons = buttonsOf(dialog)
            compare(buttons.map(button => button.status), [data.first, data.second, data.third])
            dialog.close()
        }

        function test_onlyTheSecondaryTextShowsFirstAndThird() {
            const calls = []
            const dialog = openDialog({
                title: "Verified", subtitle: "The file is original.",
                primaryButtonData: { text: "Got it", action: () => calls.push("first") },
                secondaryButtonData: { text: "Details", action: () => calls.push("third") } })
            const buttons = buttonsOf(dialog)
            verify(!buttons[1].visible)
            compare(buttons[2].y, buttons[0].y + buttons[0].height + 8, "nothing between them")
            mouseClick(buttons[2])
            mouseClick(buttons[0])
            compare(calls, ["third", "first"])
            verify(dialog.opened, "the dialog does not close by itself")
            dialog.close()
        }

        function test_actionClosesAndDestroysTheDialog() {
            let destroyed = false
            const dialog = openDialog()
            dialog.primaryButtonData = { text: "Got it", action: () => dialog.close() }
            dialog.Component.destruction.connect(() => destroyed = true)
            mouseClick(buttonsOf(dialog)[0])
            tryVerify(() => destroyed)
        }

        // A button whose object carries no function is inert rather than a script error.
        function test_buttonWithoutActionDoesNothing() {
            const dialog = openDialog({ primaryButtonData: { text: "Got it" } })
            failOnWarning(/Error/)
            mouseClick(buttonsOf(dialog)[0])
            verify(dialog.opened)
            dialog.close()
        }

        function test_escapeClosesAndAPressOutsideDoesNot() {
            let destroyed = false
            const dialog = openDialog()
            dialog.Component.destruction.connect(() => destroyed = true)
            mouseClick(testCase, 10, 500)
            verify(dialog.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => destroyed)
        }
    }
}
