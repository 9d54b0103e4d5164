import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import "../Controls"
import "../Controls/Find.js" as Find

// The rectangular contained and text buttons: one layout, each its own colours, look and
// signals.
Item {
    id: testCase

    width: 500
    height: 200

    TestCase {
        name: "RectButtons"
        when: windowShown

        Component {
            id: containedHost

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonContainedRect {
                    id: button

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: textHost

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonTextRect {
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

        // Every row once for each button; `contained` and `text` pick a value per button.
        function forBoth(rows) {
            const data = []
            for (const kind of [{ tag: "contained", host: containedHost }, { tag: "text", host: textHost }])
                for (const row of rows)
                    data.push(Object.assign({}, row, { tag: kind.tag + ": " + row.tag, host: kind.host, kind: kind.tag }))
            return data
        }

        function cleanup() {
            TestClock.release()
        }

        function labelWidth(text) {
            return createTemporaryObject(reference, testCase, { text: text }).width
        }

        function make(host, properties) {
            mouseMove(testCase, 5, 5)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            waitForItemPolished(parts(item.button).content)
            return item
        }

        function parts(button) {
            const background = button.children[1]
            return {
                background: background,
                content: background.children[0],
                icon: Find.byName(button, button.accessiblePrefix + "_button_icon"),
                label: Find.byName(button, button.accessiblePrefix + "_button_text"),
                area: button.children[2]
            }
        }

        function spies(button, names) {
            return names.map(name => createTemporaryObject(spyOf, testCase, { target: button, signalName: name }))
        }

        function test_naturalWidth_data() {
            return forBoth([
                { tag: "neither", icon: false, text: "", contained: 32, textButton: 32 },
                { tag: "icon only", icon: true, text: "", contained: 48, textButton: 56 },
                { tag: "label only", icon: false, text: "Save", contained: 32, textButton: 32 },
                { tag: "icon and label", icon: true, text: "Save", contained: 56, textButton: 56 }
            ])
        }

        function test_naturalWidth(data) {
            const item = make(data.host, { icon: data.icon ? ui.icons.Check.S : "", text: data.text })
            const extra = data.kind === "contained" ? data.contained : data.textButton
            const label = data.text === "" ? 0 : labelWidth(data.text)
            compare(item.button.width, label + extra)
            compare(item.button.height, 36)
            const p = parts(item.button)
            compare(p.content.x, (item.button.width - p.content.width) / 2, "the content is centred")
            if (data.icon)
                compare(p.icon.width, 16)
        }

        function test_iconRightOfTheLabel_data() {
            return forBoth([{ tag: "icon right" }])
        }

        function test_iconRightOfTheLabel(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "Save", isIconLeft: false })
            const p = parts(item.button)
            const labelBox = p.label.parent
            compare(p.icon.x, labelBox.x + labelBox.width + 8)
            compare(p.content.mapToItem(item.button, 0, 0).x, 16)
        }

        function test_narrowWidthElidesTheLabel_data() {
            return forBoth([{ tag: "narrow" }])
        }

        function test_narrowWidthElidesTheLabel(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "A rather long label for a button" })
            item.button.width = 120
            waitForItemPolished(parts(item.button).content)
            const p = parts(item.button)
            compare(p.icon.width, 16)
            compare(p.label.width, 120 - 32 - 16 - 8)
            verify(p.label.truncated, "the label is elided")
            compare(p.content.mapToItem(item.button, 0, 0).x, 16)

            item.button.width = 400
            waitForItemPolished(p.content)
            compare(p.label.truncated, false)
            compare(p.content.x, (400 - p.content.width) / 2)
        }

        function test_statusColour_data() {
            const s = ui.ds4.status
            return forBoth([
                { tag: "DEFAULT", status: s.DEFAULT, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.interactive },
                { tag: "SECONDARY", status: s.SECONDARY, contained: ui.ds4.figure.nonessential, textButton: ui.ds4.figure.base },
                { tag: "WARNING", status: s.WARNING, contained: ui.ds4.figure.warningContrast, textButton: ui.ds4.figure.warningContrast },
                { tag: "ATTENTION", status: s.ATTENTION, contained: ui.ds4.figure.attention, textButton: ui.ds4.figure.attention },
                { tag: "NOT_IMPORTANT", status: s.NOT_IMPORTANT, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.secondary },
                { tag: "SPECIAL_NIGHT_MODE", status: s.SPECIAL_NIGHT_MODE, contained: ui.ds4.special.nightMode, textButton: ui.ds4.special.nightMode },
                { tag: "SPECIAL_DISARMED", status: s.SPECIAL_DISARMED, contained: ui.ds4.special.disarmed, textButton: ui.ds4.special.disarmed },
                { tag: "SPECIAL_ARMED", status: s.SPECIAL_ARMED, contained: ui.ds4.special.armed, textButton: ui.ds4.special.armed },
                { tag: "SPECIAL_WHITE", status: s.SPECIAL_WHITE, contained: ui.ds4.figure.interactive, textButton: ui.ds4.special.white },
                { tag: "POSITIVE", status: s.POSITIVE, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.interactive },
                { tag: "HAZARD", status: s.HAZARD, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.interactive },
                { tag: "INFO", status: s.INFO, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.interactive },
                { tag: "99", status: 99, contained: ui.ds4.figure.interactive, textButton: ui.ds4.figure.interactive }
            ])
        }

        function test_statusColour(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "Arm", status: data.status })
            const expected = data.kind === "contained" ? data.contained : data.textButton
            verify(Qt.colorEqual(item.button.statusColor, expected), String(item.button.statusColor))
            const p = parts(item.button)
            verify(Qt.colorEqual(p.label.color, expected))
            verify(Qt.colorEqual(p.icon.color, expected))
        }

        function test_containedFillFollowsThePress() {
            const item = make(containedHost, { text: "Save" })
            const p = parts(item.button)
            const [pressed, clicked] = spies(item.button, ["pressed", "clicked"])
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.highest))
            mousePress(item.button, 10, 10)
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.lowest), "with no animation it switches at once")
            compare(p.background.opacity, 1)
            mouseRelease(item.button, 10, 10)
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.highest))
            compare(pressed.count, 1)
            compare(clicked.count, 1)
        }

        function test_containedShowPressReplacesTheMouse() {
            const item = make(containedHost, { text: "Save", disableClickColorChange: true })
            const p = parts(item.button)
            const [pressed, clicked] = spies(item.button, ["pressed", "clicked"])
            mousePress(item.button, 10, 10)
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.highest))
            mouseRelease(item.button, 10, 10)
            compare(pressed.count, 1)
            compare(clicked.count, 1)
            item.button.showPress = true
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.lowest))
            item.button.isEnabled = false
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.lowest), "also while disabled")
        }

        // 150.9 ms behave as 150: the fill is between the two colours half way, at its end after.
        function test_containedFillAnimation() {
            const item = make(containedHost, { text: "Save", animationDuration: 150.9 })
            const p = parts(item.button)
            const isFill = colour => Qt.colorEqual(p.background.color, colour)
            verify(TestClock.take())
            mousePress(item.button, 10, 10)
            verify(isFill(ui.ds4.bg.highest), "the fill starts from the resting colour")
            TestClock.advance(75)
            verify(!isFill(ui.ds4.bg.highest) && !isFill(ui.ds4.bg.lowest), "the fill is on its way")
            TestClock.advance(65)
            verify(!isFill(ui.ds4.bg.lowest), "not there 10 ms before the end")
            TestClock.advance(10)
            verify(isFill(ui.ds4.bg.lowest))
            mouseRelease(item.button, 10, 10)
            TestClock.advance(75)
            verify(!isFill(ui.ds4.bg.highest) && !isFill(ui.ds4.bg.lowest), "the release fades too")
            TestClock.advance(75)
            verify(isFill(ui.ds4.bg.highest))
        }

        function test_textButtonDimsWhileHeldAndReportsHover() {
            const item = make(textHost, { text: "Details" })
            const p = parts(item.button)
            const [entered, exited, pressed, clicked] = spies(item.button, ["entered", "exited", "pressed", "clicked"])
            mouseMove(item.button, 10, 10)
            compare(entered.count, 1)
            compare(p.background.opacity, 1, "no hover look")
            mousePress(item.button, 10, 10)
            compare(p.background.opacity, ui.hoveredOpacity)
            mouseRelease(item.button, 10, 10)
            compare(p.background.opacity, 1)
            mouseMove(testCase, 5, 5)
            compare(exited.count, 1)
            compare([pressed.count, clicked.count], [1, 1])
            compare(item.button.mouseArea, p.area)
        }

        function test_loadingHidesTheIconAndStopsTheMouse_data() {
            return forBoth([{ tag: "loading" }])
        }

        function test_loadingHidesTheIconAndStopsTheMouse(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "Save" })
            const before = item.button.width
            const names = data.kind === "text" ? ["pressed", "clicked", "entered", "exited"] : ["pressed", "clicked"]
            const signalSpies = spies(item.button, names)
            item.button.isLoading = true
            waitForItemPolished(parts(item.button).content)
            compare(item.button.width, before - 24)
            compare(parts(item.button).icon.visible, false)
            compare(parts(item.button).background.opacity, 1)
            mouseMove(item.button, 10, 10)
            mouseClick(item.button, 10, 10)
            mouseMove(testCase, 5, 5)
            signalSpies.forEach(spy => compare(spy.count, 0, spy.signalName))
            compare(item.leftPresses, 0, "the press does not reach the parent")
        }

        function test_disabledDimsAndSwallowsPresses_data() {
            return forBoth([{ tag: "disabled" }])
        }

        function test_disabledDimsAndSwallowsPresses(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "Save", isEnabled: false })
            const signalSpies = spies(item.button, ["pressed", "clicked"])
            const p = parts(item.button)
            compare(p.background.opacity, ui.disabledOpacity)
            compare(p.area.cursorShape, Qt.ArrowCursor)
            mouseClick(item.button, 10, 10)
            signalSpies.forEach(spy => compare(spy.count, 0, spy.signalName))
            compare(item.leftPresses, 0)
            item.button.hasEvents = true
            mouseClick(item.button, 10, 10)
            compare(item.leftPresses, 1, "with hasEvents the press goes on")
        }

        function test_accessibleNames_data() {
            return forBoth([{ tag: "names", contained: "save_button_area", textButton: "save" }])
        }

        function test_accessibleNames(data) {
            const item = make(data.host, { icon: ui.icons.Check.S, text: "Save", accessiblePrefix: "save" })
            const background = parts(item.button).background
            compare(background.Accessible.name, data.kind === "contained" ? data.contained : data.textButton)
            compare(background.Accessible.role, Accessible.Button)
            verify(Find.byName(item.button, "save_button_icon"))
            verify(Find.byName(item.button, "save_button_text"))
        }

        // The press action clicks only what the mouse could click.
        function test_accessiblePressAction_data() {
            return forBoth([
                { tag: "active", change: {}, clicks: 1 },
                { tag: "disabled", change: { isEnabled: false }, clicks: 0 },
                { tag: "loading", change: { isLoading: true }, clicks: 0 },
                { tag: "ancestor hidden", hide: true, clicks: 0 },
                { tag: "ancestor disabled", disableAncestor: true, clicks: 0 }
            ])
        }

        function test_accessiblePressAction(data) {
            const item = make(data.host, Object.assign({ text: "Save" }, data.change))
            if (data.hide)
                item.visible = false
            if (data.disableAncestor) {
                // A plain item: the mouse area behind the button has an `enabled` of its own.
                item.parent = createTemporaryQmlObject("import QtQuick; Item { enabled: false }", testCase)
            }
            const [clicked] = spies(item.button, ["clicked"])
            const background = parts(item.button).background
            compare(background.Accessible.checkable, !data.hide && !data.disableAncestor)
            background.Accessible.pressAction()
            compare(clicked.count, data.clicks)
        }
    }
}
