import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Section captions: wrapping capitals, a centred one-line caption, a caption with a text button,
// and the clickable caption of a collapsible section.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "TitleRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: leftAlign

            OrvaneRows.TitleLeftAlign {}
        }

        Component {
            id: centerAlign

            OrvaneRows.TitleCenterAlign {}
        }

        Component {
            id: withButton

            OrvaneRows.TitleLeftAlignButton {}
        }

        Component {
            id: accordion

            OrvaneRows.TitleLeftAlignAccordion {}
        }

        Component {
            id: reference

            Orvane.Text {
                wrapMode: Text.NoWrap
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function cleanup() {
            TestClock.release()
        }

        function make(type, properties) {
            mouseMove(testCase, 390, 290)
            const host = createTemporaryObject(backdrop, testCase)
            return { host: host, row: createTemporaryObject(type, host, properties) }
        }

        function part(row, suffix) {
            return Find.byName(row, row.accessiblePrefix + suffix)
        }

        function test_leftAlignWrapsInCapitals() {
            const item = make(leftAlign, { accessiblePrefix: "details" })
            const caption = part(item.row, "_title_text")
            compare(item.row.height, ui.ds4.text.special.SectionCaps.height + 8)
            item.row.title = "Fragment preferences and the recording details of this file"
            verify(caption.lineCount >= 2)
            compare(item.row.height, caption.lineCount * 20 + 8)
            compare(caption.x, 0)
            compare(caption.y, 4)
            compare(caption.width, 300)
            compare(caption.font.capitalization, Font.AllUppercase)
            verify(Qt.colorEqual(caption.color, ui.ds4.figure.secondary))
            verify(Qt.colorEqual(item.row.color, ui.ds4.figure.transparent))
            item.row.isEnabled = false
            compare(caption.opacity, ui.disabledOpacity)
        }

        function test_centerAlignKeepsOneLine() {
            const item = make(centerAlign, { title: "Video playback speed" })
            const caption = part(item.row, "_title_text")
            compare(item.row.height, 28)
            compare(caption.width, 300 - 32)
            compare(caption.x, 16)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.high))
            item.row.isOverlay = true
            verify(Qt.colorEqual(item.row.color, ui.ds4.figure.transparent))

            item.row.title = "A caption much wider than the row minus its two margins of sixteen pixels"
            verify(caption.truncated)
            compare(caption.lineCount, 1)
            compare(item.row.height, 28)
        }

        function test_buttonRowSharesTheWidth_data() {
            return [
                { tag: "short button", text: "Devices", button: "Edit" },
                { tag: "no button text", text: "Devices", button: "" },
                { tag: "button as wide as the row", text: "Devices", button: "A button text about as wide as the row" }
            ]
        }

        function test_buttonRowSharesTheWidth(data) {
            const item = make(withButton, { text: data.text, buttonText: data.button, accessiblePrefix: "list" })
            const caption = part(item.row, "_title_text")
            const button = part(item.row, "_button_text")
            const buttonWidth = data.button === "" ? 0 : createTemporaryObject(reference, testCase, { text: data.button }).width
            compare(button.width, buttonWidth)
            compare(button.x + button.width, 300 - 16)
            compare(caption.x, 16)
            compare(caption.width, Math.max(0, 300 - 48 - buttonWidth))
            verify(!button.truncated, "the button always shows its whole text")
            compare(item.row.height, 20 + 8)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.high))
            item.row.hasBackground = false
            verify(Qt.colorEqual(item.row.color, ui.ds4.figure.transparent))
        }

        function test_buttonRowReportsButtonClicksOnly() {
            const item = make(withButton, { text: "Devices", buttonText: "Edit" })
            const button = part(item.row, "_button_text")
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "buttonClicked" })
            mouseClick(button, 5, 5)
            compare(clicked.count, 1)
            mouseClick(item.row, 20, 10)
            compare(clicked.count, 1, "the caption and the background do nothing")

            item.row.isEnabled = false
            compare(button.opacity, ui.disabledOpacity)
            compare(part(item.row, "_title_text").opacity, ui.disabledOpacity)
            mouseClick(button, 5, 5)
            compare(clicked.count, 1)
            compare(button.children[button.children.length - 1].cursorShape, Qt.ArrowCursor)
        }

        function test_accordion() {
            const item = make(accordion, { text: "Cameras", accessiblePrefix: "cams" })
            const row = item.row
            compare(row.height, 32)
            compare(row.width, 300)
            compare(row.Accessible.name, "cams")
            const chevron = part(row, "_icon_icon")
            const caption = part(row, "_title_text")
            compare(chevron.source, ui.icons.ChevronDown.S)
            compare(chevron.width, 16)
            compare(caption.x, 16 + 8)
            row.collapsed = false
            compare(chevron.source, ui.icons.ChevronRight.S)

            const clicked = createTemporaryObject(spyOf, testCase, { target: row, signalName: "collapseButtonClicked" })
            mouseClick(row, 150, 14)
            compare(clicked.count, 1)
            compare(row.collapsed, false, "the owner toggles the state")
            mouseClick(row, 150, 30)
            compare(clicked.count, 1, "the 4 px under the strip take no click")
        }

        // Over 200 ms both colours pass through values between their ends.
        function test_accordionHoverAnimates() {
            const item = make(accordion, { text: "Cameras" })
            const chevron = part(item.row, "_icon_icon")
            const caption = part(item.row, "_title_text")
            const isColour = (item, colour) => Qt.colorEqual(item.color, colour)
            verify(TestClock.take())
            mouseMove(item.row, 150, 14)
            TestClock.advance(100)
            verify(!isColour(caption, ui.ds4.figure.base) && !isColour(caption, ui.ds4.figure.secondary), "the caption's colour animates")
            verify(!isColour(chevron, ui.ds4.figure.secondary) && !isColour(chevron, ui.ds4.figure.nonessential), "the chevron's too")
            TestClock.advance(100)
            verify(isColour(caption, ui.ds4.figure.base))
            verify(isColour(chevron, ui.ds4.figure.secondary))
            mouseMove(testCase, 390, 290)
            TestClock.advance(100)
            verify(!isColour(caption, ui.ds4.figure.base) && !isColour(caption, ui.ds4.figure.secondary), "and back")
            TestClock.advance(100)
            verify(isColour(caption, ui.ds4.figure.secondary))
            verify(isColour(chevron, ui.ds4.figure.nonessential))
        }

        function test_disabledAccordion() {
            const item = make(accordion, { text: "Cameras", isEnabled: false })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "collapseButtonClicked" })
            verify(TestClock.take())
            mouseMove(item.row, 150, 14)
            mouseClick(item.row, 150, 14)
            compare(item.host.leftPresses, 1, "the click went past the disabled strip")
            compare(clicked.count, 0)
            TestClock.advance(1000)
            verify(Qt.colorEqual(part(item.row, "_title_text").color, ui.ds4.figure.secondary), "no hover colour")
            compare(part(item.row, "_title_text").opacity, ui.disabledOpacity)
            compare(part(item.row, "_icon_icon").opacity, ui.disabledOpacity)
        }

        function test_accordionKeepsItsOwnEnabledState() {
            const item = make(accordion, { text: "Cameras" })
            const holder = Qt.createQmlObject("import QtQuick; Item { property bool isEnabled: false; width: 300; height: 40 }", item.host)
            item.row.parent = holder
            compare(item.row.isEnabled, true)
            holder.destroy()
        }

        function test_statusChangesNothing_data() {
            return [
                { tag: "TitleLeftAlign", type: leftAlign, properties: { title: "Caption" } },
                { tag: "TitleCenterAlign", type: centerAlign, properties: { title: "Caption" } },
                { tag: "TitleLeftAlignButton", type: withButton, properties: { text: "Caption" } }
            ]
        }

        function test_statusChangesNothing(data) {
            const item = make(data.type, data.properties)
            const caption = part(item.row, "_title_text")
            item.row.status = ui.ds4.status.ATTENTION
            verify(Qt.colorEqual(caption.color, ui.ds4.figure.secondary))
            compare(item.row.Accessible.name, "_area")
        }
    }
}
