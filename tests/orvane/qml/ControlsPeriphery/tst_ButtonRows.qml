import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import "../Controls"
import "../Controls/Find.js" as Find

// The full-row buttons: width from the label, centred or left label, pressed look, status
// colours, and what loading and disabling keep from the mouse and from assistive tools.
Item {
    id: testCase

    width: 500
    height: 200

    TestCase {
        name: "ButtonRows"
        when: windowShown

        Component {
            id: centredHost

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonRow {
                    id: button

                    x: 20
                    y: 50
                }
            }
        }

        Component {
            id: leftHost

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonRowLeftAlign {
                    id: button

                    x: 20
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

        function forBoth(rows) {
            const data = []
            for (const kind of [{ tag: "centred", host: centredHost }, { tag: "left", host: leftHost }])
                for (const row of rows)
                    data.push(Object.assign({}, row, { tag: kind.tag + ": " + row.tag, host: kind.host, left: kind.tag === "left" }))
            return data
        }

        function make(host, properties) {
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            return item
        }

        function label(button) {
            return Find.byName(button, button.accessiblePrefix + "_button_text")
        }

        function background(button) {
            return Find.byName(button, button.accessiblePrefix + "_button_area")
        }

        function test_widthAndLabelPlace_data() {
            return forBoth([
                { tag: "natural", width: undefined },
                { tag: "wider", width: 400 },
                { tag: "narrower", width: 80 }
            ])
        }

        function test_widthAndLabelPlace(data) {
            const text = "Delete the recording"
            const natural = createTemporaryObject(reference, testCase, { text: text }).width
            const item = make(data.host, { text: text })
            compare(item.button.width, natural + 32)
            compare(item.button.height, 48)
            if (data.width !== undefined)
                item.button.width = data.width
            const shown = label(item.button)
            const x = shown.mapToItem(item.button, 0, 0).x
            compare(shown.width, Math.min(natural, item.button.width - 32))
            // Centring anchors land on whole pixels.
            fuzzyCompare(x, data.left || data.width === undefined || data.width < natural + 32 ? 16 : (item.button.width - natural) / 2, 0.5)
            compare(shown.truncated, data.width === 80)
        }

        function test_emptyLabel_data() {
            return forBoth([{ tag: "empty" }])
        }

        function test_emptyLabel(data) {
            const item = make(data.host, { accessiblePrefix: "row" })
            compare(item.button.width, 32)
            compare(label(item.button).Accessible.ignored, true)
        }

        function test_pressedLookAndClick_data() {
            return forBoth([
                { tag: "released inside", releaseX: 10, clicks: 1 },
                { tag: "released outside", releaseX: -10, clicks: 0 }
            ])
        }

        function test_pressedLookAndClick(data) {
            const item = make(data.host, { text: "Cancel" })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            mousePress(item.button, 10, 10)
            verify(Qt.colorEqual(background(item.button).color, "#000000"))
            mouseMove(item.button, data.releaseX, 10)
            verify(Qt.colorEqual(background(item.button).color, "#000000"), "the look lasts while the pointer is away")
            mouseRelease(item.button, data.releaseX, 10)
            verify(Qt.colorEqual(background(item.button).color, "#404040"))
            compare(clicked.count, data.clicks)
            compare(item.leftPresses, 0)
        }

        function test_cornerRadius() {
            compare(background(make(centredHost, { text: "A", radius: 12 }).button).radius, 12)
            compare(background(make(leftHost, { text: "A" }).button).radius, 0)
            compare(make(leftHost, {}).button.radius, undefined, "the left-aligned row has no radius")
        }

        function test_statusColour_data() {
            return forBoth([
                { tag: "DEFAULT", status: ui.ds4.status.DEFAULT, colour: "#5ae4af" },
                { tag: "WARNING", status: ui.ds4.status.WARNING, colour: "#5ae4af" },
                { tag: "ATTENTION", status: ui.ds4.status.ATTENTION, colour: "#ff725c" }
            ])
        }

        function test_statusColour(data) {
            const item = make(data.host, { text: "Delete", status: data.status })
            verify(Qt.colorEqual(item.button.statusColor, data.colour))
            verify(Qt.colorEqual(label(item.button).color, data.colour))
        }

        // Neither loading nor disabled rows report mouse clicks or let them through; neither
        // is clicked by an assistive tool.
        function test_inactiveRows_data() {
            return forBoth([
                { tag: "loading", change: { isLoading: true }, opacity: 1 },
                { tag: "disabled", change: { isEnabled: false }, opacity: 0.3 }
            ])
        }

        function test_inactiveRows(data) {
            const item = make(data.host, Object.assign({ text: "Save" }, data.change))
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            compare(background(item.button).opacity, data.opacity)
            mouseClick(item.button, 10, 10)
            compare(item.leftPresses, 0)
            background(item.button).Accessible.pressAction()
            compare(clicked.count, 0)
            item.button.isLoading = false
            item.button.isEnabled = true
            background(item.button).Accessible.pressAction()
            compare(clicked.count, 1)
        }

        function test_leftAlignedRowTakesTheFocusBeforeItsClick() {
            const item = make(leftHost, { text: "Next" })
            const field = createTemporaryQmlObject("import QtQuick; TextInput { width: 50; height: 20 }", testCase)
            field.forceActiveFocus()
            let focusAtClick = null
            item.button.clicked.connect(() => focusAtClick = field.activeFocus)
            mouseClick(item.button, 10, 10)
            compare(focusAtClick, false)
            verify(item.button.activeFocus)

            field.forceActiveFocus()
            background(item.button).Accessible.pressAction()
            verify(field.activeFocus, "an assistive click takes no focus")
        }
    }
}
