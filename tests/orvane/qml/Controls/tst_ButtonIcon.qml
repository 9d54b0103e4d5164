import QtQuick
import QtTest
import Orvane.Controls as OrvaneControls
import "Find.js" as Find

// The icon button with its check-box mode, and the selection mark.
Item {
    id: testCase

    width: 300
    height: 200

    TestCase {
        name: "ButtonIcon"
        when: windowShown

        Component {
            id: buttonHost

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonIcon {
                    id: button

                    x: 50
                    y: 50
                    accessiblePrefix: "close"
                    source: ui.icons.Cross.M
                }
            }
        }

        Component {
            id: selectHost

            Backdrop {
                property alias select: select

                OrvaneControls.Select {
                    id: select

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function spy(target, name) {
            return createTemporaryObject(spyOf, testCase, { target: target, signalName: name })
        }

        function iconOf(control, part) {
            return Find.byName(control, control.accessiblePrefix + part + "_icon")
        }

        function test_buttonIsAsLargeAsItsIcon() {
            const item = createTemporaryObject(buttonHost, testCase)
            compare(item.button.width, 24)
            compare(item.button.height, 24)
            const icon = iconOf(item.button, "_button")
            compare(icon.source, ui.icons.Cross.M)
            verify(Qt.colorEqual(icon.color, ui.ds4.figure.interactive))
            compare(icon.children[icon.children.length - 1].cursorShape, Qt.PointingHandCursor)
            item.button.source = ""
            compare(item.button.width, 24, "also without an image")
        }

        function test_pressDimsUntilTheRelease() {
            const item = createTemporaryObject(buttonHost, testCase)
            const icon = iconOf(item.button, "_button")
            const clicked = spy(item.button, "clicked")
            const pressed = spy(item.button, "pressed")
            mousePress(item.button, 12, 12)
            compare(icon.opacity, 0.6)
            compare(pressed.count, 1)
            mouseMove(item, 200, 150, -1, Qt.LeftButton)
            compare(icon.opacity, 0.6, "also when the pointer has left")
            mouseRelease(item, 200, 150)
            compare(icon.opacity, 1)
            compare(clicked.count, 0)
            mouseClick(item.button, 12, 12)
            compare(clicked.count, 1)
            compare(item.leftPresses, 0)
        }

        function test_disabledButtonSwallowsPresses() {
            const item = createTemporaryObject(buttonHost, testCase)
            item.button.isEnabled = false
            const icon = iconOf(item.button, "_button")
            compare(icon.opacity, 0.3)
            const clicked = spy(item.button, "clicked")
            const pressed = spy(item.button, "pressed")
            mouseClick(item.button, 12, 12)
            compare(clicked.count, 0)
            compare(pressed.count, 0)
            compare(item.leftPresses, 0, "the press does not reach the parent")
            compare(icon.children[icon.children.length - 1].cursorShape, Qt.ArrowCursor)
        }

        function test_withEventsThePressGoesOn() {
            const item = createTemporaryObject(buttonHost, testCase)
            item.button.hasEvents = true
            const clicked = spy(item.button, "clicked")
            const pressed = spy(item.button, "pressed")
            mousePress(item.button, 12, 12)
            compare(iconOf(item.button, "_button").opacity, 1)
            compare(pressed.count, 1)
            compare(item.leftPresses, 1)
            mouseRelease(item.button, 12, 12)
            compare(clicked.count, 0)
        }

        function test_checkBox() {
            const item = createTemporaryObject(buttonHost, testCase)
            item.button.isCheckbox = true
            const icon = iconOf(item.button, "_button")
            compare(icon.source, ui.icons.Square.M)
            verify(Qt.colorEqual(icon.color, ui.ds4.figure.transparent))
            const seen = []
            item.button.clicked.connect(() => seen.push(item.button.isChecked))
            mouseClick(item.button, 12, 12)
            compare(seen, [true], "handlers see the new state")
            verify(ui.multicolorIcons.Checkbox.M !== undefined)
            compare(icon.source, ui.multicolorIcons.Checkbox.M)
            tryCompare(icon, "isReady", true)
            mouseClick(item.button, 12, 12)
            compare(seen, [true, false])
            compare(icon.source, ui.icons.Square.M)

            // The second press of a double click is a click of its own.
            mouseDoubleClickSequence(item.button, 12, 12)
            compare(seen, [true, false, true, false])
        }

        // An assistive tool clicks only what the mouse could click; it does not flip the box.
        function test_buttonPressAction() {
            const item = createTemporaryObject(buttonHost, testCase)
            item.button.isCheckbox = true
            const icon = iconOf(item.button, "_button")
            const clicked = spy(item.button, "clicked")
            icon.Accessible.pressAction()
            compare(clicked.count, 1)
            compare(item.button.isChecked, false)
            item.button.isEnabled = false
            icon.Accessible.pressAction()
            compare(clicked.count, 1)
            item.button.isEnabled = true
            item.button.visible = false
            icon.Accessible.pressAction()
            compare(clicked.count, 1)
        }

        function test_selectMarks_data() {
            return [
                { tag: "selected", checked: true, multi: false, shown: true, source: ui.icons.Check.M, tint: ui.ds4.figure.interactive },
                { tag: "selected, multi", checked: true, multi: true, shown: true, source: ui.multicolorIcons.Check.M, tint: ui.ds4.figure.transparent },
                { tag: "unselected, multi", checked: false, multi: true, shown: true, source: ui.icons.Circle.M, tint: ui.ds4.figure.nonessential },
                { tag: "unselected, single", checked: false, multi: false, shown: false, source: ui.icons.Circle.M, tint: ui.ds4.figure.nonessential }
            ]
        }

        function test_selectMarks(data) {
            const item = createTemporaryObject(selectHost, testCase)
            item.select.isChecked = data.checked
            item.select.isMultiSelection = data.multi
            const icon = iconOf(item.select, "_select")
            compare(icon.visible, data.shown)
            compare(icon.source, data.source)
            verify(Qt.colorEqual(icon.color, data.tint))
            compare(item.select.width, 24)
            compare(item.select.height, 24)

            const clicked = spy(item.select, "clicked")
            mouseClick(item.select, 12, 12)
            compare(clicked.count, data.shown ? 1 : 0)
            compare(item.select.isChecked, data.checked, "the owner changes the state")
            compare(item.leftPresses, 0)
        }

        function test_disabledSelect() {
            const item = createTemporaryObject(selectHost, testCase)
            item.select.isEnabled = false
            const icon = iconOf(item.select, "_select")
            compare(icon.opacity, 0.3)
            const clicked = spy(item.select, "clicked")
            mouseClick(item.select, 12, 12)
            icon.Accessible.pressAction()
            compare(clicked.count, 0)
            item.select.isEnabled = true
            icon.Accessible.pressAction()
            compare(clicked.count, 1)
        }
    }
}
