import QtQuick
import QtTest
import Orvane as Orvane

// The library's text: typography from its token, links, click action and accessibility.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "Text"
        when: windowShown

        Component {
            id: plainText

            Orvane.Text {}
        }

        Component {
            id: linkText

            Orvane.Text {
                property var ownLinks: []

                textFormat: Text.RichText
                onLinkActivated: link => ownLinks.push(link)
            }
        }

        function init() {
            platform.clearOpenedUrls()
        }

        function test_defaultsComeFromTheStyle() {
            const text = createTemporaryObject(plainText, testCase, { text: "Recording" })
            compare(text.font.family, "Roboto")
            compare(text.font.pixelSize, 14)
            compare(text.font.weight, 400)
            compare(text.color, Qt.color("#dbdbdb"))
            compare(text.lineHeight, 20)
            compare(text.lineHeightMode, Text.FixedHeight)
            compare(text.horizontalAlignment, Text.AlignLeft)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.textFormat, Text.PlainText)
            compare(text.font.capitalization, Font.MixedCase)
            compare(text.lineCount, 1)
            compare(text.height, 20)
            compare(text.width, text.implicitWidth)
            compare(text.enabled, true)
        }

        function test_wrapsAtItsWidthAndIsAsHighAsItsLines() {
            const text = createTemporaryObject(plainText, testCase, { text: "first line second line", width: 80 })
            compare(text.lineCount, 2)
            compare(text.height, 40)
        }

        function test_tokenSetsSizeLineHeightWeightAndCaseTogether() {
            const text = createTemporaryObject(plainText, testCase, { text: "Section" })
            text.aStyle = ui.ds4.text.special.SectionCaps
            compare(text.font.pixelSize, 13)
            compare(text.lineHeight, 20)
            compare(text.font.capitalization, Font.AllUppercase)
            text.aStyle = ui.ds4.text.body.LBold
            compare(text.font.pixelSize, 16)
            compare(text.lineHeight, 24)
            compare(text.font.weight, 500)
            compare(text.font.capitalization, Font.MixedCase)

            text.aStyle = ui.ds4.text.special.SectionCaps
            text.font.capitalization = Font.MixedCase
            compare(text.font.capitalization, Font.MixedCase, "an instance's own letter case wins")
        }

        function test_elidesOnlyWhenAsked() {
            const longText = "a line far too long to fit into sixty pixels"
            const elided = createTemporaryObject(plainText, testCase,
                                                 { text: longText, width: 60, hasElide: true, wrapMode: Text.NoWrap })
            compare(elided.elide, Text.ElideRight)
            verify(elided.truncated)
            const wrapped = createTemporaryObject(plainText, testCase, { text: longText, width: 60, hasElide: true })
            verify(!wrapped.truncated)
            verify(wrapped.lineCount > 1)
            const capped = createTemporaryObject(plainText, testCase,
                                                 { text: longText, width: 60, hasElide: true, maximumLineCount: 2 })
            compare(capped.lineCount, 2)
            verify(capped.truncated)
        }

        function test_accessibility() {
            const text = createTemporaryObject(plainText, testCase, { text: "Title", accessiblePrefix: "row" })
            compare(text.Accessible.name, "row_text")
            compare(text.Accessible.description, "Title")
            compare(text.Accessible.role, Accessible.Paragraph)
            compare(text.Accessible.ignored, false)
            text.visible = false
            compare(text.Accessible.ignored, true)
            const empty = createTemporaryObject(plainText, testCase)
            compare(empty.Accessible.name, "_text")
            compare(empty.Accessible.ignored, true)
        }

        // Only web and mail addresses reach the system; "#" links stay with the instance, and
        // anything else is logged and ignored.
        function test_activatedLinks_data() {
            return [
                { tag: "https", link: "https://example.com/guide", opened: true },
                { tag: "http", link: "http://example.com/", opened: true },
                { tag: "mailto", link: "mailto:support@example.com", opened: true },
                { tag: "upper-case scheme", link: "HTTPS://example.com/", opened: true },
                { tag: "in-app", link: "#retry", opened: false, quiet: true },
                { tag: "file", link: "file:///etc/passwd", opened: false },
                { tag: "javascript", link: "javascript:alert(1)", opened: false },
                { tag: "custom handler", link: "vemo://run", opened: false },
                { tag: "no scheme", link: "guide.html", opened: false }
            ]
        }

        function test_activatedLinks(data) {
            const text = createTemporaryObject(linkText, testCase, { text: "<a href=\"" + data.link + "\">open the link</a>" })
            if (!data.opened && !data.quiet)
                ignoreWarning(new RegExp("link not opened.*" + data.link.replace(/[.*+?^${}()|[\]\\\/]/g, "\\$&")))
            mouseClick(text, 10, text.height / 2)
            compare(text.ownLinks, [data.link], "the instance's own handler sees every link")
            compare(platform.openedUrls.length, data.opened ? 1 : 0)
            if (data.opened)
                compare(platform.openedUrls[0].toLowerCase(), data.link.toLowerCase())
        }

        function test_hoveringALinkShowsThePointingHand() {
            const text = createTemporaryObject(linkText, testCase, {
                text: "<a href=\"https://example.com\">the guide</a> and more words", width: 300 })
            const infoArea = text.children[0]
            compare(infoArea.visible, false)
            mouseMove(text, 5, text.height / 2)
            tryCompare(infoArea, "visible", true)
            compare(infoArea.cursorShape, Qt.PointingHandCursor)
            mouseMove(text, text.contentWidth - 5, text.height / 2)
            tryCompare(infoArea, "visible", false)
        }

        function test_clickAction() {
            let clicks = 0
            const text = createTemporaryObject(plainText, testCase, { text: "Retry", action: () => clicks += 1 })
            mouseClick(text)
            compare(clicks, 0, "not clickable by default")

            text.isClickable = true
            mouseClick(text)
            compare(clicks, 1)

            text.isEnabled = false
            compare(text.opacity, 0.3)
            mouseClick(text)
            compare(clicks, 2, "a dimmed text still runs its action")
        }

        function test_clickAreaTakesClicksFromLinks() {
            let clicks = 0
            const text = createTemporaryObject(linkText, testCase, {
                text: "<a href=\"https://example.com\">the guide</a>", isClickable: true, action: () => clicks += 1 })
            mouseClick(text, 10, text.height / 2)
            compare(clicks, 1)
            compare(platform.openedUrls.length, 0)
        }
    }
}
