import QtQuick
import QtTest
import Orvane.Controls as OrvaneControls
import "../Controls"
import "../Controls/Find.js" as Find

// The mini icon button: preset look, left and right clicks, focus, feedback opacity, and the
// busy and disabled states.
Item {
    id: testCase

    width: 300
    height: 200

    TestCase {
        name: "ButtonMini"
        when: windowShown

        Component {
            id: host

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonMini {
                    id: button

                    x: 50
                    y: 50
                    accessiblePrefix: "find"
                    style: ui.ds4.buttonMini.search
                }
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function make(properties) {
            mouseMove(testCase, 5, 5)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            return item
        }

        function parts(button) {
            return {
                background: Find.byName(button, "find_button_mini_area"),
                icon: Find.byName(button, "find_button_mini_icon"),
                spinner: Find.byName(button, "_spinner")
            }
        }

        function spies(button) {
            return ["clicked", "rightClicked"].map(name => createTemporaryObject(spyOf, testCase, { target: button, signalName: name }))
        }

        function test_presetLook() {
            const item = make({})
            const p = parts(item.button)
            compare([item.button.width, item.button.height, p.background.radius], [51, 30, 15])
            verify(Qt.colorEqual(p.background.color, ui.ds4.figure.interactive))
            compare(p.icon.source, ui.icons.Search.M)
            compare([p.icon.width, p.icon.height], [24, 24])
            verify(Qt.colorEqual(p.icon.color, ui.ds4.figure.inverted))
            compare(p.background.Accessible.description, ui.icons.Search.M)
        }

        function test_partialPresets_data() {
            return [
                { tag: "no colour", style: { icon: ui.icons.Search.M }, fill: ui.ds4.figure.interactive, icon: true },
                { tag: "own colour", style: { icon: ui.icons.Search.M, color: ui.ds4.figure.attention }, fill: ui.ds4.figure.attention, icon: true },
                { tag: "no icon", style: { color: ui.ds4.figure.attention }, fill: ui.ds4.figure.attention, icon: false },
                { tag: "no preset", style: undefined, fill: ui.ds4.figure.interactive, icon: false }
            ]
        }

        function test_partialPresets(data) {
            const item = make({ style: data.style })
            const p = parts(item.button)
            verify(Qt.colorEqual(p.background.color, data.fill))
            compare(p.icon.source.toString() !== "", data.icon)
            compare(p.icon.Accessible.ignored, !data.icon)
        }

        function test_leftClickTakesTheFocusFirst() {
            const item = make({})
            const [clicked, rightClicked] = spies(item.button)
            let focusedAtClick = false
            item.button.clicked.connect(() => focusedAtClick = item.button.activeFocus)
            mouseClick(item.button, 20, 15)
            compare([clicked.count, rightClicked.count], [1, 0])
            verify(focusedAtClick)
            compare(item.leftPresses, 0)
        }

        function test_rightClickTakesNoFocus() {
            const item = make({})
            const [clicked, rightClicked] = spies(item.button)
            testCase.forceActiveFocus()
            mouseClick(item.button, 20, 15, Qt.RightButton)
            compare([clicked.count, rightClicked.count], [0, 1])
            compare(item.button.activeFocus, false)
            compare(item.rightPresses, 0)
        }

        function test_feedbackOpacity_data() {
            return [
                { tag: "idle", opacity: 1 },
                { tag: "hovered", hover: true, opacity: 0.6 },
                { tag: "held left", press: Qt.LeftButton, opacity: 0.3 },
                { tag: "held right", press: Qt.RightButton, opacity: 0.3 },
                { tag: "disabled, hovered", hover: true, disabled: true, opacity: 0.3 }
            ]
        }

        function test_feedbackOpacity(data) {
            const item = make({ isEnabled: !data.disabled })
            if (data.hover)
                mouseMove(item.button, 20, 15)
            if (data.press)
                mousePress(item.button, 20, 15, data.press)
            compare(parts(item.button).background.opacity, data.opacity)
            if (!data.press)
                compare(item.button.isHovered, !!data.hover && !data.disabled)
            if (data.press)
                mouseRelease(item.button, 20, 15, data.press)
        }

        function test_loadingShowsTheSpinnerAndReportsNothing() {
            const item = make({ isLoading: true })
            const p = parts(item.button)
            const [clicked, rightClicked] = spies(item.button)
            verify(p.spinner.visible)
            compare(p.spinner.width, 24)
            compare(p.icon.visible, false)
            verify(Qt.colorEqual(p.background.color, ui.ds4.figure.transparent))
            mouseClick(item.button, 20, 15)
            mouseClick(item.button, 20, 15, Qt.RightButton)
            p.background.Accessible.pressAction()
            compare([clicked.count, rightClicked.count], [0, 0])
            compare(item.leftPresses, 0)
        }

        function test_disabledReportsNothing() {
            const item = make({ isEnabled: false })
            const p = parts(item.button)
            const [clicked] = spies(item.button)
            mouseClick(item.button, 20, 15)
            p.background.Accessible.pressAction()
            compare(clicked.count, 0)
            compare(item.leftPresses, 0, "a left press does not reach the item behind")

            item.button.isEnabled = true
            testCase.forceActiveFocus()
            p.background.Accessible.pressAction()
            compare(clicked.count, 1)
            compare(item.button.activeFocus, false, "an assistive click takes no focus")
        }
    }
}
