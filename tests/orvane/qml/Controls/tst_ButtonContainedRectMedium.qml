import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import "Find.js" as Find

// The medium rectangular button of the player's bars: size from its content, colours and
// opacity by state, signals, and what a disabled button keeps from the items behind it.
Item {
    id: testCase

    width: 400
    height: 200

    TestCase {
        name: "ButtonContainedRectMedium"
        when: windowShown

        Component {
            id: host

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonContainedRectMedium {
                    id: button

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: reference

            Orvane.Text {
                aStyle: ui.ds4.text.button.SBold
                wrapMode: Text.NoWrap
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function labelWidth(text) {
            return createTemporaryObject(reference, testCase, { text: text }).width
        }

        function parts(button) {
            const prefix = button.accessiblePrefix + "_button_contained_rect_medium"
            const background = Find.byName(button, prefix + "_area")
            return {
                background: background,
                content: background.children[0],
                icon: Find.byName(button, prefix + "_icon"),
                label: Find.byName(button, prefix + "_text")
            }
        }

        function make(properties) {
            mouseMove(testCase, 5, 5)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            // The content row lays itself out when the window polishes it.
            waitForItemPolished(parts(item.button).content)
            return item
        }

        function test_sizeFollowsTheContent_data() {
            return [
                { tag: "icon only", icon: ui.icons.Volume.M, text: "", extra: 48 },
                { tag: "neither", icon: "", text: "", extra: 24 },
                { tag: "label only", icon: "", text: "1.5X", extra: 24 },
                { tag: "icon and label", icon: ui.icons.Info.M, text: "Info", extra: 56 },
                { tag: "icon that does not load", icon: "qrc:/missing/Nothing-M.svg", text: "Help", extra: 56 }
            ]
        }

        function test_sizeFollowsTheContent(data) {
            if (data.icon.startsWith("qrc:/missing"))
                ignoreWarning(/Nothing-M\.svg/)
            const item = make({ icon: data.icon, text: data.text })
            const label = data.text === "" ? 0 : labelWidth(data.text)
            if (label > 0)
                verify(label % 1 !== 0, "the label's natural width has a fraction")
            compare(item.button.width, Math.trunc(label + data.extra))
            compare(item.button.height, 36)
            const p = parts(item.button)
            compare(p.background.width, item.button.width)
            compare(p.background.radius, 8)
            compare(p.content.x, (item.button.width - p.content.width) / 2)
        }

        function test_iconRightOfTheLabel() {
            const item = make({ icon: ui.icons.Info.M, text: "Info", isIconLeft: false })
            const p = parts(item.button)
            compare(p.label.x, 0)
            compare(p.icon.x, p.label.width + 8)
            compare(p.icon.y, 6)
            compare(p.label.height, 36)
        }

        // Background, content colour and content opacity by state.
        function test_lookByState_data() {
            return [
                { tag: "idle", hover: false, active: false, enabled: true, bg: ui.ds4.bg.highest, fg: ui.ds4.special.white, opacity: 1 },
                { tag: "hovered", hover: true, active: false, enabled: true, bg: ui.ds3.bg.lowest, fg: ui.ds4.special.white, opacity: 0.6 },
                { tag: "active", hover: false, active: true, enabled: true, bg: ui.ds4.figure.interactive, fg: ui.ds4.special.black, opacity: 1 },
                { tag: "active, hovered", hover: true, active: true, enabled: true, bg: ui.ds4.figure.interactive, fg: ui.ds4.special.black, opacity: 0.6 },
                { tag: "disabled, pointer over", hover: true, active: false, enabled: false, bg: ui.ds4.bg.highest, fg: ui.ds4.special.white, opacity: 0.3 },
                { tag: "disabled, active", hover: false, active: true, enabled: false, bg: ui.ds4.figure.interactive, fg: ui.ds4.special.black, opacity: 0.3 },
                { tag: "loading, status", hover: true, active: false, enabled: true, loading: true, status: ui.ds4.status.SPECIAL_WHITE,
                  bg: ui.ds3.bg.lowest, fg: ui.ds4.special.white, opacity: 0.6 }
            ]
        }

        function test_lookByState(data) {
            const item = make({ icon: ui.icons.Pause.M, text: "1X", isActive: data.active, isEnabled: data.enabled,
                                isLoading: !!data.loading, status: data.status === undefined ? ui.ds4.status.DEFAULT : data.status })
            if (data.hover)
                mouseMove(item.button, 10, 10)
            const p = parts(item.button)
            verify(Qt.colorEqual(p.background.color, data.bg))
            verify(Qt.colorEqual(p.icon.color, data.fg))
            verify(Qt.colorEqual(p.label.color, data.fg))
            compare(p.content.opacity, data.opacity)
            compare(p.background.opacity, 1)
            compare(p.background.visible, true)
        }

        function test_pressDoesNotChangeTheLook() {
            const item = make({ text: "1X" })
            mousePress(item.button, 10, 10)
            compare(parts(item.button).content.opacity, 0.6)
            verify(Qt.colorEqual(parts(item.button).background.color, ui.ds3.bg.lowest))
            mouseRelease(item.button, 10, 10)
        }

        function test_signalsOfALeftClick() {
            const item = make({ icon: ui.icons.Start.M })
            const events = []
            for (const name of ["entered", "pressed", "released", "clicked", "exited"])
                item.button[name].connect(event => events.push(event === undefined ? name : name + ":" + event.button))
            mouseMove(item.button, 10, 10)
            mouseClick(item.button, 10, 10)
            mouseMove(testCase, 5, 5)
            compare(events, ["entered", "pressed:" + Qt.LeftButton, "released", "clicked:" + Qt.LeftButton, "exited"])
            compare(item.leftPresses, 0)
            compare(item.button.isActive, false, "the button leaves its state to its users")
        }

        function test_acceptedMouseButtons() {
            const item = make({ icon: ui.icons.Start.M })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            mouseClick(item.button, 10, 10, Qt.RightButton)
            compare(clicked.count, 0)
            compare(item.rightPresses, 1, "another button reaches the items behind")

            item.button.acceptedMouseButtons = Qt.LeftButton | Qt.RightButton
            mouseClick(item.button, 10, 10, Qt.RightButton)
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0].button, Qt.RightButton)
            compare(item.rightPresses, 1)
        }

        function test_disabledButtonSwallowsPressesAndEmitsNothing() {
            const item = make({ icon: ui.icons.Start.M, isEnabled: false })
            const spies = ["clicked", "pressed", "released", "entered"].map(
                name => createTemporaryObject(spyOf, testCase, { target: item.button, signalName: name }))
            mouseMove(item.button, 10, 10)
            mouseClick(item.button, 10, 10)
            spies.forEach(spy => compare(spy.count, 0, spy.signalName))
            compare(item.leftPresses, 0)
            compare(item.button.children[2].cursorShape, Qt.ArrowCursor)
        }

        function test_loadingButtonStillEmits() {
            const item = make({ icon: ui.icons.Start.M, isLoading: true })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            mouseClick(item.button, 10, 10)
            compare(clicked.count, 1)
        }

        // The press action clicks what the mouse could click, with no event.
        function test_accessibility() {
            const item = make({ icon: ui.icons.Start.M, text: "1X", accessiblePrefix: "speed" })
            const background = Find.byName(item.button, "speed_button_contained_rect_medium_area")
            compare(background.Accessible.role, Accessible.Button)
            verify(Find.byName(item.button, "speed_button_contained_rect_medium_icon"))
            verify(Find.byName(item.button, "speed_button_contained_rect_medium_text"))
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })

            background.Accessible.pressAction()
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], undefined)
            item.button.isEnabled = false
            background.Accessible.pressAction()
            compare(clicked.count, 1, "a disabled button is not clicked")
            item.button.isEnabled = true
            item.visible = false
            compare(background.Accessible.checkable, false)
            background.Accessible.pressAction()
            compare(clicked.count, 1, "nor a hidden one")
        }

        function test_explicitSizeResizesOnlyTheRootAndItsArea() {
            const item = make({ icon: ui.icons.Start.M })
            compare(item.button.width, 48)
            item.button.width = 200
            item.button.height = 60
            compare(parts(item.button).background.width, 48)
            compare(parts(item.button).background.height, 36)
            compare(item.button.children[2].width, 200)
        }
    }
}
