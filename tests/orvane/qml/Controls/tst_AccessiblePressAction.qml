import QtQuick
import QtTest
import "Find.js" as Find

// The accessible press action of every control that has one acts exactly where a mouse click
// acts: on a ready control, on a loading control only where the mouse still clicks it, and never
// on a disabled one.
Item {
    id: testCase

    width: 640
    height: 400

    TestCase {
        name: "AccessiblePressAction"
        when: windowShown

        // What reports a control's action: a signal, or one of the replaceable callbacks.
        function countActs(control, row) {
            const counter = { acts: 0 }
            const act = () => counter.acts += 1
            if (row.callback)
                control[row.callback] = act
            else
                control[row.signal].connect(act)
            return counter
        }

        function clickCentre(control) {
            mouseClick(control)
        }

        // The tab named "Alpha".
        function clickFirstTab(control) {
            mouseClick(Find.byName(control, "c_delegate_Alpha_folder_area"))
        }

        function clickRightIcon(control) {
            mouseClick(control, control.width - 28, control.height / 2)
        }

        // Opens the list through the field and picks its first entry, when it opens.
        function pickFirstEntry(control) {
            mouseClick(control.input.atomInput, 5, control.input.atomInput.height / 2)
            if (!control.popup.visible)
                return
            tryCompare(control.popup, "opened", true)
            mouseClick(Find.byName(control.popup.contentItem, "c_option_0_area"), 20, 10)
            tryCompare(control.popup, "visible", false)
        }

        // One row a control: how it is made, what reports its action, the name of its accessible
        // body, how the mouse acts on it, and whether the mouse still acts while it is loading.
        readonly property var controls: [
            { tag: "ButtonContained", qml: "ButtonContained { text: \"Go\" }", signal: "clicked",
              body: "_button_contained_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonContainedSmall", qml: "ButtonContainedSmall { text: \"Go\" }", signal: "clicked",
              body: "_button_contained_small_area", mouse: clickCentre, loadingActs: true },
            { tag: "ButtonContainedRect", qml: "ButtonContainedRect { text: \"Go\" }", signal: "clicked",
              body: "_button_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonContainedRectMedium", qml: "ButtonContainedRectMedium { text: \"1X\" }", signal: "clicked",
              body: "_button_contained_rect_medium_area", mouse: clickCentre, loadingActs: true },
            { tag: "ButtonIcon", qml: "ButtonIcon { source: ui.icons.Cross.M }", signal: "clicked",
              body: "_button_icon", mouse: clickCentre, loadingActs: true },
            { tag: "ButtonMini", qml: "ButtonMini { style: ui.ds4.buttonMini.search }", signal: "clicked",
              body: "_button_mini_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonOutlined", qml: "ButtonOutlined { text: \"Go\" }", signal: "clicked",
              body: "_button_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonRow", qml: "ButtonRow { text: \"Go\" }", signal: "clicked",
              body: "_button_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonRowLeftAlign", qml: "ButtonRowLeftAlign { text: \"Go\" }", signal: "clicked",
              body: "_button_area", mouse: clickCentre, loadingActs: false },
            { tag: "ButtonTextRect", qml: "ButtonTextRect { text: \"Go\" }", signal: "clicked",
              body: "", mouse: clickCentre, loadingActs: false },
            { tag: "Select", qml: "Select {}", signal: "clicked",
              body: "_select_icon", mouse: clickCentre, loadingActs: true },
            { tag: "Folders", qml: "Folders { width: 600; model: [{ name: \"Alpha\" }, { name: \"Beta\" }] }",
              callback: "changeCurrentIndexCallback", body: "_delegate_Alpha_folder_area", mouse: clickFirstTab,
              loadingActs: true },
            { tag: "InputPicker", qml: "InputPicker { width: 300; model: [\"Apple\", \"Banana\"] }",
              callback: "onPickerActivated", body: "_input_picker_area", mouse: pickFirstEntry, loadingActs: true },
            { tag: "InputSingleLine", qml: "InputSingleLine { width: 300; iconSource: ui.icons.Cross.M }",
              signal: "rightIconClicked", body: "_input_single_line_area", mouse: clickRightIcon, loadingActs: true }
        ]

        function test_pressActionFollowsTheMouse_data() {
            const states = [
                { name: "ready", isEnabled: true, isLoading: false },
                { name: "loading", isEnabled: true, isLoading: true },
                { name: "disabled", isEnabled: false, isLoading: false },
                { name: "disabled and loading", isEnabled: false, isLoading: true }
            ]
            const rows = []
            for (const control of controls) {
                for (const state of states) {
                    const acts = state.isEnabled && (!state.isLoading || control.loadingActs)
                    rows.push(Object.assign({}, control, state, { tag: control.tag + ", " + state.name, acts: acts }))
                }
            }
            return rows
        }

        function test_pressActionFollowsTheMouse(data) {
            const control = createTemporaryQmlObject(
                "import QtQuick\nimport Orvane.Controls\n" + data.qml.replace("{", "{ x: 20; y: 20; accessiblePrefix: \"c\";"),
                testCase)
            control.isEnabled = data.isEnabled
            control.isLoading = data.isLoading
            waitForItemPolished(control)
            const body = Find.byName(control, "c" + data.body)
            verify(body, "c" + data.body)

            const byMouse = countActs(control, data)
            data.mouse(control)
            compare(byMouse.acts > 0, data.acts, "the mouse")

            const byPressAction = countActs(control, data)
            body.Accessible.pressAction()
            compare(byPressAction.acts > 0, data.acts, "the press action")
        }
    }
}
