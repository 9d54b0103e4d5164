import QtQuick
import QtTest
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Headings and body texts: as tall as their lines, coloured by their own status tables, passive.
Item {
    id: testCase

    width: 400
    height: 400

    TestCase {
        name: "HeadingBodyRows"
        when: windowShown

        Component {
            id: headingCenter

            OrvaneRows.HeadingCenterSmall {}
        }

        Component {
            id: headingStart

            OrvaneRows.HeadingStartSmall {}
        }

        Component {
            id: bodyCenter

            OrvaneRows.BodyCenter {}
        }

        Component {
            id: bodyStart

            OrvaneRows.BodyStart {}
        }

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 300
            }
        }

        readonly property var types: [
            { tag: "HeadingCenterSmall", type: headingCenter, style: ui.ds4.text.title.SBold, align: Text.AlignHCenter },
            { tag: "HeadingStartSmall", type: headingStart, style: ui.ds4.text.title.SBold, align: Text.AlignLeft },
            { tag: "BodyCenter", type: bodyCenter, style: ui.ds4.text.body.LRegular, align: Text.AlignHCenter },
            { tag: "BodyStart", type: bodyStart, style: ui.ds4.text.body.LRegular, align: Text.AlignLeft }
        ]

        function make(type, properties) {
            const host = createTemporaryObject(backdrop, testCase)
            const row = createTemporaryObject(type, host, properties)
            return { host: host, row: row, text: Find.byName(row, row.accessiblePrefix + "_text") }
        }

        function test_asTallAsTheTextLines_data() {
            return types
        }

        function test_asTallAsTheTextLines(data) {
            const item = make(data.type, { accessiblePrefix: "intro" })
            compare(item.row.width, 300)
            compare(item.row.height, data.style.height, "an empty text keeps one line")
            compare(item.text.Accessible.ignored, true)
            compare(item.text.font.pixelSize, data.style.size)
            compare(item.text.horizontalAlignment, data.align)

            item.row.text = "A text long enough to wrap over several lines of a narrow row, never elided"
            verify(item.text.lineCount >= 2)
            compare(item.row.height, item.text.lineCount * data.style.height)
            verify(!item.text.truncated)
            compare(item.text.width, 300)
            compare(item.text.Accessible.name, "intro_text")
            compare(item.row.Accessible.name, "intro_area")
            compare(item.text.Accessible.ignored, false)
        }

        function test_textColourByStatus_data() {
            const s = ui.ds4.status
            const f = ui.ds4.figure
            return [
                { tag: "BodyCenter default", type: bodyCenter, status: s.DEFAULT, colour: f.base },
                { tag: "BodyCenter secondary", type: bodyCenter, status: s.SECONDARY, colour: f.secondary },
                { tag: "BodyCenter attention", type: bodyCenter, status: s.ATTENTION, colour: f.attention },
                { tag: "BodyCenter warning", type: bodyCenter, status: s.WARNING, colour: f.warningContrast },
                { tag: "BodyCenter positive", type: bodyCenter, status: s.POSITIVE, colour: f.positiveContrast },
                { tag: "BodyCenter hazard", type: bodyCenter, status: s.HAZARD, colour: f.hazard },
                { tag: "BodyCenter not important", type: bodyCenter, status: s.NOT_IMPORTANT, colour: f.nonessential },
                { tag: "BodyCenter translucent", type: bodyCenter, status: s.TRANSLUCENT, colour: f.base },
                { tag: "BodyCenter no status", type: bodyCenter, status: 99, colour: f.base },
                { tag: "BodyCenter undefined", type: bodyCenter, status: undefined, colour: f.base },
                { tag: "BodyStart attention", type: bodyStart, status: s.ATTENTION, colour: f.attention },
                { tag: "BodyStart secondary", type: bodyStart, status: s.SECONDARY, colour: f.secondary },
                { tag: "BodyStart not important", type: bodyStart, status: s.NOT_IMPORTANT, colour: f.base },
                { tag: "BodyStart warning", type: bodyStart, status: s.WARNING, colour: f.base },
                { tag: "BodyStart info", type: bodyStart, status: s.INFO, colour: f.base },
                { tag: "HeadingCenterSmall attention", type: headingCenter, status: s.ATTENTION, colour: f.base },
                { tag: "HeadingStartSmall secondary", type: headingStart, status: s.SECONDARY, colour: f.base }
            ]
        }

        function test_textColourByStatus(data) {
            const item = make(data.type, { text: "Verified" })
            item.row.status = data.status
            verify(Qt.colorEqual(item.text.color, data.colour), String(item.text.color))
        }

        function test_passive_data() {
            return types
        }

        function test_passive(data) {
            const item = make(data.type, { text: "Verified" })
            const clicks = []
            item.row.clicked.connect(() => clicks.push(1))
            verify(Qt.colorEqual(item.row.color, ui.ds4.figure.transparent))
            mouseMove(item.row, 20, 10)
            mousePress(item.row, 20, 10)
            compare(item.row.opacity, 1)
            mouseRelease(item.row, 20, 10)
            compare(clicks.length, 0)
            compare(item.host.leftPresses, 1, "the press goes on to what lies behind")
            item.row.isEnabled = false
            compare(item.text.opacity, 1, "never dimmed")
        }

        function test_bodyStartTextFormat() {
            platform.clearOpenedUrls()
            const item = make(bodyStart, { text: "<a href=\"https://example.com/guide\">guide</a>" })
            compare(item.text.textFormat, Text.PlainText)
            mouseClick(item.text, 10, item.text.height / 2)
            compare(platform.openedUrls, [], "plain text shows markup literally: no link")
            item.row.textFormat = Text.RichText
            mouseClick(item.text, 10, item.text.height / 2)
            compare(platform.openedUrls, ["https://example.com/guide"])
        }
    }
}
