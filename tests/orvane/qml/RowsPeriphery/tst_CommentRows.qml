import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Comment rows: the quiet note with its link, and the highlighted note card.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "CommentRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: column

            Column {
                width: 300
            }
        }

        Component {
            id: commentType

            OrvaneRows.Comment {
                accessiblePrefix: "note"
            }
        }

        Component {
            id: importantType

            OrvaneRows.CommentImportant {
                accessiblePrefix: "card"
            }
        }

        Component {
            id: plainText

            Orvane.Text {
                wrapMode: Text.NoWrap
            }
        }

        function init() {
            platform.clearOpenedUrls()
        }

        function comment(properties, host) {
            return createTemporaryObject(commentType, host || createTemporaryObject(backdrop, testCase), properties)
        }

        function important(properties) {
            return createTemporaryObject(importantType, createTemporaryObject(backdrop, testCase), properties)
        }

        function inRow(item, row) {
            return item.mapToItem(row, 0, 0)
        }

        function test_commentHeight_data() {
            return [
                { tag: "empty", properties: {}, height: 28 },
                { tag: "one-line text", properties: { text: "Saved on the device" }, height: 28 },
                { tag: "title only", properties: { title: "Note" }, height: 52 },
                { tag: "title and text", properties: { title: "Note", text: "Saved" }, height: 52 },
                { tag: "link", properties: { text: "Saved", linkHref: "https://example.com", linkText: "More" }, height: 48 },
                { tag: "href without text", properties: { text: "Saved", linkHref: "https://example.com" }, height: 28 },
                { tag: "text without href", properties: { text: "Saved", linkText: "More" }, height: 28 },
                { tag: "hidden", properties: { title: "Note", text: "Saved", visible: false }, height: 0 }
            ]
        }

        function test_commentHeight(data) {
            compare(comment(data.properties).height, data.height)
        }

        function test_hiddenCommentTakesNoRoomInAColumn() {
            const host = createTemporaryObject(column, testCase)
            const row = comment({ text: "Saved" }, host)
            tryCompare(host, "height", 28)
            row.visible = false
            tryCompare(host, "height", 0)
        }

        function test_commentWidthFallsBackTo300() {
            const host = createTemporaryObject(backdrop, testCase, { width: 0 })
            const row = comment({ text: "Saved" }, host)
            compare(row.width, 300)
            host.width = 240
            compare(row.width, 240)
        }

        // The texts leave the icon's 16 px on the right also when there is no icon.
        function test_commentLayout_data() {
            return [
                { tag: "with icon", icon: ui.icons.Info.S, textX: 24 },
                { tag: "without icon", icon: "", textX: 0 }
            ]
        }

        function test_commentLayout(data) {
            const row = comment({ icon: data.icon, title: "Note", text: "Saved", linkHref: "#more", linkText: "More" })
            const icon = Find.byName(row, "note_comment_icon")
            compare(icon.visible, data.icon !== "")
            compare(inRow(icon, row).x, 0)
            compare(inRow(icon, row).y, 6)
            compare(icon.width, 16)
            for (const name of ["note_comment_title_text", "note_comment_text", "note_comment_link_text"]) {
                const text = Find.byName(row, name)
                compare(inRow(text, row).x, data.textX, name)
                compare(inRow(text, row).x + text.width, 300 - 16, name)
            }
            compare(inRow(Find.byName(row, "note_comment_title_text"), row).y, 4)
        }

        function test_commentColours_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, text: ui.ds4.figure.secondary, title: ui.ds4.figure.base },
                { tag: "attention", status: ui.ds4.status.ATTENTION, text: ui.ds4.figure.attention, title: ui.ds4.figure.attention },
                { tag: "warning", status: ui.ds4.status.WARNING, text: ui.ds4.figure.secondary, title: ui.ds4.figure.base }
            ]
        }

        function test_commentColours(data) {
            const row = comment({ icon: ui.icons.Info.S, title: "Note", text: "Saved", status: data.status })
            verify(Qt.colorEqual(Find.byName(row, "note_comment_icon").color, data.text))
            verify(Qt.colorEqual(Find.byName(row, "note_comment_text").color, data.text))
            verify(Qt.colorEqual(Find.byName(row, "note_comment_title_text").color, data.title))
            verify(Qt.colorEqual(row.color, ui.ds4.figure.transparent))
        }

        // Every activation reaches the callback after the text's own rule, which hands only web
        // and mail addresses to the system. A disabled comment looks and works the same.
        function test_linkActivation_data() {
            return [
                { tag: "web", href: "https://example.com/guide", opened: true },
                { tag: "in-app", href: "#retry", opened: false, quiet: true },
                { tag: "script", href: "javascript:alert(1)", opened: false },
                { tag: "disabled", href: "https://example.com/", opened: true, isEnabled: false }
            ]
        }

        function test_linkActivation(data) {
            const received = []
            const row = comment({ text: "Saved", linkHref: data.href, linkText: "Open", isEnabled: data.isEnabled !== false,
                                  linkClickedCallback: href => received.push([href, platform.openedUrls.length]) })
            const link = Find.byName(row, "note_comment_link_text")
            compare(link.opacity, 1)
            if (!data.opened && !data.quiet)
                ignoreWarning(/link not opened/)
            mouseClick(link, 5, link.height / 2)
            compare(platform.openedUrls, data.opened ? [data.href] : [])
            compare(received, [[data.href, data.opened ? 1 : 0]], "the callback runs after the system was asked")
        }

        // Escaped, the host's strings stay one link with the host's href and text.
        function test_linkMarkupIsEscaped() {
            const href = "https://example.com/?a=1&b=\"x\"><a href='javascript:alert(1)'>"
            const label = "<b>Guide</b> & <a href=\"file:///etc/passwd\">more</a>"
            const received = []
            const host = createTemporaryObject(backdrop, testCase, { width: 600 })
            const row = comment({ text: "Saved", linkHref: href, linkText: label, linkClickedCallback: h => received.push(h) }, host)
            const link = Find.byName(row, "note_comment_link_text")
            const literal = createTemporaryObject(plainText, testCase, { text: label })
            compare(link.lineCount, 1)
            fuzzyCompare(link.implicitWidth, literal.implicitWidth, 1, "the markup shows as typed")
            mouseClick(link, 5, link.height / 2)
            mouseClick(link, literal.implicitWidth - 5, link.height / 2)
            compare(received, [href, href])
            compare(platform.openedUrls.length, 2)
        }

        // Links inside rich comment text follow only the text's own rule.
        function test_linksInRichTextSkipTheCallback() {
            const received = []
            const row = comment({ text: "<a href=\"https://example.com/terms\">Terms</a>", textFormat: Text.RichText,
                                  linkClickedCallback: h => received.push(h) })
            const text = Find.byName(row, "note_comment_text")
            mouseClick(text, 5, text.height / 2)
            compare(platform.openedUrls, ["https://example.com/terms"])
            compare(received, [])

            row.textFormat = Text.PlainText
            verify(text.implicitWidth > createTemporaryObject(plainText, testCase, { text: "Terms" }).implicitWidth * 3,
                   "plain text shows the markup")
        }

        function test_importantHeightAndLayout_data() {
            return [
                { tag: "empty", properties: {}, height: 54, textX: 16 },
                { tag: "title", properties: { title: "Storage" }, height: 54, textX: 16 },
                { tag: "title and subtitle", properties: { title: "Storage", subtitle: "Almost full" }, height: 68, textX: 16 },
                { tag: "icon", properties: { icon: ui.icons.Info.M, title: "Storage", subtitle: "Almost full" }, height: 68, textX: 56 },
                { tag: "icon that does not load", properties: { icon: "qrc:/missing/Nothing-M.svg", title: "Storage" }, height: 54, textX: 32 }
            ]
        }

        function test_importantHeightAndLayout(data) {
            if (data.tag === "icon that does not load")
                ignoreWarning(/Nothing-M\.svg/)
            const row = important(data.properties)
            compare(row.height, data.height)
            const title = Find.byName(row, "card_comment_important_title_text")
            compare(title.visible, !!data.properties.title)
            compare(inRow(title, row).x, data.textX)
            compare(inRow(title, row).x + title.width, 300 - 16)
            compare(Find.byName(row, "card_comment_important_subtitle_text").visible, !!data.properties.subtitle)
            if (data.properties.icon) {
                const icon = Find.byName(row, "card_comment_important_icon")
                compare(inRow(icon, row).x, 16)
                compare(inRow(icon, row).y, 16)
            }
        }

        function test_importantIconColour_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, colour: ui.ds4.figure.secondary },
                { tag: "attention", status: ui.ds4.status.ATTENTION, colour: ui.ds4.figure.attention },
                { tag: "warning", status: ui.ds4.status.WARNING, colour: ui.ds4.figure.warningContrast },
                { tag: "info", status: ui.ds4.status.INFO, colour: ui.ds4.figure.secondary }
            ]
        }

        function test_importantIconColour(data) {
            const row = important({ icon: ui.icons.Info.M, title: "Storage", subtitle: "Almost full", status: data.status })
            verify(Qt.colorEqual(Find.byName(row, "card_comment_important_icon").color, data.colour))
            verify(Qt.colorEqual(Find.byName(row, "card_comment_important_title_text").color, ui.ds4.figure.base))
            verify(Qt.colorEqual(Find.byName(row, "card_comment_important_subtitle_text").color, ui.ds4.figure.secondary))
        }

        function test_importantDisabledDimsContentOnly() {
            const row = important({ icon: ui.icons.Info.M, title: "Storage", subtitle: "Almost full", isEnabled: false, isSelected: true })
            for (const name of ["card_comment_important_icon", "card_comment_important_title_text",
                                "card_comment_important_subtitle_text"])
                compare(Find.byName(row, name).opacity, ui.disabledOpacity, name)
            compare(row.opacity, 1)
            verify(Qt.colorEqual(row.color, ui.ds4.bg.high), "no selection colour either")
            mouseClick(row)
            compare(row.parent.leftPresses, 1, "the card takes no clicks")
        }
    }
}
