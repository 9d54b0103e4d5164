import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import "Find.js" as Find

// The two pill buttons, contained (primary) and outlined (secondary): the same size rules, busy
// state and opacity rules, their own colours and mouse buttons.
Item {
    id: testCase

    width: 500
    height: 200

    TestCase {
        name: "PillButtons"
        when: windowShown

        Component {
            id: containedHost

            Backdrop {
                property alias button: button
                readonly property string part: "_button_contained"

                OrvaneControls.ButtonContained {
                    id: button

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: outlinedHost

            Backdrop {
                property alias button: button
                readonly property string part: "_button"

                OrvaneControls.ButtonOutlined {
                    id: button

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: reference

            Orvane.Text {
                aStyle: ui.ds4.text.button.MBold
                wrapMode: Text.NoWrap
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        readonly property var kinds: [{ tag: "contained", host: containedHost }, { tag: "outlined", host: outlinedHost }]

        // Every row of `rows` once for each of the two buttons.
        function forBoth(rows) {
            const data = []
            for (const kind of kinds)
                for (const row of rows)
                    data.push(Object.assign({}, row, { tag: kind.tag + ": " + row.tag, host: kind.host }))
            return data
        }

        function labelWidth(text) {
            return createTemporaryObject(reference, testCase, { text: text }).width
        }

        function make(host, properties) {
            mouseMove(testCase, 5, 5)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            const p = parts(item)
            waitForItemPolished(p.content)
            return item
        }

        function parts(item) {
            const prefix = item.button.accessiblePrefix
            const body = Find.byName(item.button, prefix + item.part + "_area")
            return {
                body: body,
                content: body.children[0],
                icon: Find.byName(item.button, prefix + item.part + "_icon"),
                label: Find.byName(item.button, prefix + item.part + "_text"),
                spinner: Find.byName(item.button, prefix + "_spinner"),
                area: item.button.children[item.button.children.length - 1]
            }
        }

        function test_sizeFollowsTheContent_data() {
            return forBoth([
                { tag: "label", text: "Upload video", icon: "", loading: false, extra: 32 },
                { tag: "icon and label", text: "Upload video", icon: ui.icons.Check.S, loading: false, extra: 56 },
                { tag: "icon", text: "", icon: ui.icons.Check.S, loading: false, extra: 56 },
                { tag: "neither", text: "", icon: "", loading: false, extra: 32 },
                { tag: "loading, icon and label", text: "Upload video", icon: ui.icons.Check.S, loading: true, extra: 32 }
            ])
        }

        function test_sizeFollowsTheContent(data) {
            const item = make(data.host, { text: data.text, icon: data.icon, isLoading: data.loading })
            const label = data.text === "" ? 0 : labelWidth(data.text)
            compare(item.button.width, label + data.extra)
            compare(item.button.height, 40)
            const p = parts(item)
            compare(p.body.radius, 40)
            const inBody = child => child.mapToItem(p.body, 0, 0)
            if (data.icon !== "" && !data.loading) {
                compare(p.icon.width, 16)
                compare(inBody(p.icon).x, data.text === "" ? 20 : 16)
            }
            if (data.loading) {
                compare(p.spinner.width, 24)
                compare(inBody(p.spinner).x, 0, "spinner at the left edge")
                compare(inBody(p.label).x + p.label.width, item.button.width, "label ends at the right edge")
                verify(!p.icon.visible)
                item.button.isLoading = false
                compare(item.button.width, label + 56, "the icon comes back")
            }
            if (data.text !== "")
                compare(p.label.width, label)
        }

        function test_givenWidthCentresOrElides_data() {
            return forBoth([{ tag: "wider" }, { tag: "narrower", narrow: true }])
        }

        function test_givenWidthCentresOrElides(data) {
            const item = make(data.host, { text: "Upload video", icon: ui.icons.Check.S })
            const natural = item.button.width
            const p = parts(item)
            item.button.width = data.narrow ? natural - 30 : 320
            waitForItemPolished(p.content)
            const iconX = p.icon.mapToItem(p.body, 0, 0).x
            if (data.narrow) {
                compare(iconX, 16)
                compare(p.icon.width, 16)
                compare(p.label.width, labelWidth("Upload video") - 30)
                verify(p.label.truncated)
            } else {
                compare(iconX, (320 - natural) / 2 + 16)
                verify(!p.label.truncated)
            }
        }

        function test_opacityByState_data() {
            return forBoth([
                { tag: "idle", enabled: true, loading: false, pointer: "none", opacity: 1 },
                { tag: "hovered", enabled: true, loading: false, pointer: "hover", opacity: 0.6 },
                { tag: "held", enabled: true, loading: false, pointer: "press", opacity: 0.3 },
                { tag: "disabled", enabled: false, loading: false, pointer: "hover", opacity: 0.3 },
                { tag: "loading, hovered", enabled: true, loading: true, pointer: "hover", opacity: 1 },
                { tag: "loading, held", enabled: true, loading: true, pointer: "press", opacity: 1 },
                { tag: "loading, disabled", enabled: false, loading: true, pointer: "none", opacity: 0.3 }
            ])
        }

        function test_opacityByState(data) {
            const item = make(data.host, { text: "Got it", isEnabled: data.enabled, isLoading: data.loading })
            if (data.pointer !== "none")
                mouseMove(item.button, 10, 10)
            if (data.pointer === "press")
                mousePress(item.button, 10, 10)
            compare(parts(item).body.opacity, data.opacity)
            if (data.pointer === "press")
                mouseRelease(item.button, 10, 10)
        }

        function test_containedColours_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, loading: false, fill: ui.ds4.figure.interactive, label: ui.ds4.figure.inverted },
                { tag: "attention", status: ui.ds4.status.ATTENTION, loading: false, fill: ui.ds4.figure.attention, label: ui.ds4.figure.inverted },
                { tag: "other status", status: ui.ds4.status.WARNING, loading: false, fill: ui.ds4.figure.interactive, label: ui.ds4.figure.inverted },
                { tag: "loading", status: ui.ds4.status.ATTENTION, loading: true, fill: ui.ds4.figure.transparent, label: ui.ds4.figure.secondary }
            ]
        }

        function test_containedColours(data) {
            const item = make(containedHost, { text: "Go", icon: ui.icons.Check.S, status: data.status, isLoading: data.loading })
            const p = parts(item)
            verify(Qt.colorEqual(p.body.color, data.fill))
            verify(Qt.colorEqual(p.body.border.color, data.fill))
            verify(Qt.colorEqual(p.label.color, data.label))
            verify(Qt.colorEqual(p.icon.color, ui.ds4.figure.inverted))
            compare(p.icon.visible, !data.loading)
            compare(p.spinner.visible, data.loading)
        }

        function test_outlinedColours_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, loading: false, outline: ui.ds4.figure.interactive, label: ui.ds4.figure.interactive },
                { tag: "attention", status: ui.ds4.status.ATTENTION, loading: false, outline: ui.ds4.figure.attention, label: ui.ds4.figure.attention },
                { tag: "other status", status: ui.ds4.status.SECONDARY, loading: false, outline: ui.ds4.figure.interactive, label: ui.ds4.figure.interactive },
                { tag: "loading", status: ui.ds4.status.ATTENTION, loading: true, outline: ui.ds4.figure.transparent, label: ui.ds4.figure.secondary }
            ]
        }

        function test_outlinedColours(data) {
            const item = make(outlinedHost, { text: "Later", icon: ui.icons.Check.S, status: data.status, isLoading: data.loading })
            const p = parts(item)
            verify(Qt.colorEqual(p.body.color, ui.ds4.figure.transparent))
            verify(Qt.colorEqual(p.body.border.color, data.outline))
            compare(p.body.border.width, 1)
            verify(Qt.colorEqual(p.label.color, data.label))
            if (!data.loading)
                verify(Qt.colorEqual(p.icon.color, data.label))
            compare(p.spinner.visible, data.loading)
        }

        // Contained: left and right button, all three signals. Outlined: left button, click only.
        function test_mouseButtons_data() {
            return [
                { tag: "contained", host: containedHost, right: true },
                { tag: "outlined", host: outlinedHost, right: false }
            ]
        }

        function test_mouseButtons(data) {
            const item = make(data.host, { text: "Go" })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            mouseClick(item.button, 10, 10)
            compare(clicked.count, 1)
            mouseClick(item.button, 10, 10, Qt.RightButton)
            compare(clicked.count, data.right ? 2 : 1)
            compare(item.rightPresses, data.right ? 0 : 1)
            if (data.right)
                compare(clicked.signalArguments[1][0].button, Qt.RightButton)
            compare(item.leftPresses, 0)
            compare(parts(item).area.cursorShape, Qt.PointingHandCursor)
        }

        function test_containedPressAndReleaseSignals() {
            const item = make(containedHost, { text: "Go" })
            const events = []
            item.button.pressed.connect(event => events.push("pressed:" + event.button))
            item.button.released.connect(() => events.push("released"))
            item.button.clicked.connect(event => events.push("clicked:" + event.button))
            mouseClick(item.button, 10, 10)
            compare(events, ["pressed:" + Qt.LeftButton, "released", "clicked:" + Qt.LeftButton])
        }

        // Loading: the contained button keeps its area (pointing hand, presses swallowed) but reports
        // nothing; the outlined one switches its area off. Disabled: neither reacts, both swallow.
        function test_busyAndDisabledButtonsReportNothing_data() {
            return [
                { tag: "contained loading", host: containedHost, loading: true, enabled: true, cursor: Qt.PointingHandCursor },
                { tag: "contained disabled", host: containedHost, loading: false, enabled: false, cursor: Qt.ArrowCursor },
                { tag: "outlined loading", host: outlinedHost, loading: true, enabled: true, cursor: Qt.ArrowCursor },
                { tag: "outlined disabled", host: outlinedHost, loading: false, enabled: false, cursor: Qt.ArrowCursor }
            ]
        }

        function test_busyAndDisabledButtonsReportNothing(data) {
            const item = make(data.host, { text: "Go", isLoading: data.loading, isEnabled: data.enabled })
            const names = data.host === containedHost ? ["clicked", "pressed", "released"] : ["clicked"]
            const spies = names.map(name => createTemporaryObject(spyOf, testCase, { target: item.button, signalName: name }))
            mouseClick(item.button, 10, 10)
            spies.forEach(spy => compare(spy.count, 0, spy.signalName))
            compare(item.leftPresses, 0, "the press does not reach the items behind")
            compare(parts(item).area.cursorShape, data.cursor)
        }

        function test_accessibleNames() {
            const contained = make(containedHost, { text: "Upload", icon: ui.icons.Check.S, accessiblePrefix: "upload" })
            for (const name of ["upload_button_contained_area", "upload_button_contained_icon", "upload_button_contained_text"])
                verify(Find.byName(contained.button, name), name)
            contained.button.isLoading = true
            verify(Find.byName(contained.button, "upload_spinner"))
            const outlined = make(outlinedHost, {})
            compare(parts(outlined).body.Accessible.name, "_button_area")
            compare(parts(outlined).body.Accessible.role, Accessible.Button)
        }

        // An assistive tool clicks only what the mouse could click.
        function test_pressActionClicksOnlyAClickableButton_data() {
            return forBoth([
                { tag: "enabled", enabled: true, loading: false, hidden: false, clicks: 1 },
                { tag: "loading", enabled: true, loading: true, hidden: false, clicks: 0 },
                { tag: "disabled", enabled: false, loading: false, hidden: false, clicks: 0 },
                { tag: "hidden ancestor", enabled: true, loading: false, hidden: true, clicks: 0 }
            ])
        }

        function test_pressActionClicksOnlyAClickableButton(data) {
            const item = make(data.host, { text: "Go", isEnabled: data.enabled, isLoading: data.loading })
            item.visible = !data.hidden
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            parts(item).body.Accessible.pressAction()
            compare(clicked.count, data.clicks)
            if (data.clicks && data.host === containedHost)
                compare(clicked.signalArguments[0][0], true)
        }
    }
}
