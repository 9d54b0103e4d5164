import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Information rows: two stacked texts with an optional icon, their status tables, a background
// that nothing changes, and the trailing icon button.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "InfoRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: secondary

            OrvaneRows.InfoTitleSecondary {}
        }

        Component {
            id: withButton

            OrvaneRows.InfoTitleSecondaryButtonIcon {}
        }

        Component {
            id: primary

            OrvaneRows.InfoTitlePrimary {}
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function make(type, properties) {
            mouseMove(testCase, 390, 290)
            const host = createTemporaryObject(backdrop, testCase)
            const row = createTemporaryObject(type, host, properties)
            return {
                host: host,
                row: row,
                icon: Find.byName(row, row.accessiblePrefix + "_icon"),
                label: Find.byName(row, row.accessiblePrefix + "_title_text"),
                value: Find.byName(row, row.accessiblePrefix + "_subtitle_text"),
                button: Find.byName(row, row.accessiblePrefix + "_button_icon")
            }
        }

        function inRow(item, row) {
            return item.mapToItem(row, 0, 0)
        }

        // Texts end 16 px before the right edge, or before the button's place.
        function test_layout_data() {
            return [
                { tag: "secondary", type: secondary, end: 300 - 16 },
                { tag: "secondary with icon", type: secondary, icon: ui.icons.Info.M, end: 300 - 16 },
                { tag: "with button", type: withButton, end: 300 - 56 },
                { tag: "with button and icon", type: withButton, icon: ui.icons.Info.M, end: 300 - 56 },
                { tag: "icon that does not load", type: secondary, icon: "qrc:/missing/Nothing-M.svg", end: 300 - 16 }
            ]
        }

        function test_layout(data) {
            const item = make(data.type, { title: "MAC address", subtitle: "00:1A:2B:3C:4D:5E" })
            if (data.icon && data.icon.startsWith("qrc:/missing"))
                ignoreWarning(/Nothing-M\.svg/)
            item.row.icon = data.icon || ""
            compare(item.row.height, 68)
            compare(item.row.width, 300)
            const start = data.icon ? 56 : 16
            for (const text of [item.label, item.value]) {
                compare(inRow(text, item.row).x, start)
                compare(inRow(text, item.row).x + text.width, data.end)
            }
            compare(inRow(item.label, item.row).y, 12)
            compare(item.label.height, 20)
            compare(item.value.height, 24)
            if (data.icon) {
                compare(inRow(item.icon, item.row).x, 16)
                compare(inRow(item.icon, item.row).y, 22)
            }
            if (data.type === withButton) {
                compare(inRow(item.button, item.row).x, 300 - 16 - 24)
                compare(inRow(item.button, item.row).y, 22)
            }
        }

        function test_heightGrowsWithTheTexts_data() {
            return [{ tag: "secondary", type: secondary }, { tag: "with button", type: withButton }]
        }

        function test_heightGrowsWithTheTexts(data) {
            const item = make(data.type, {})
            compare(item.row.height, 68, "empty texts keep their lines")
            item.row.subtitle = "A value long enough to need a second line in this row"
            compare(item.value.lineCount, 2)
            tryCompare(item.row, "height", 68 + 24)
            item.row.title = "A label long enough to need a second line in this row"
            compare(item.label.lineCount, 2)
            tryCompare(item.row, "height", 68 + 24 + 20)
        }

        function test_valueColourByStatus_data() {
            const s = ui.ds4.status
            const f = ui.ds4.figure
            return [
                { tag: "secondary: default", type: secondary, status: s.DEFAULT, colour: f.base },
                { tag: "secondary: secondary", type: secondary, status: s.SECONDARY, colour: f.nonessential },
                { tag: "secondary: positive", type: secondary, status: s.POSITIVE, colour: f.positiveContrast },
                { tag: "secondary: warning", type: secondary, status: s.WARNING, colour: f.warningContrast },
                { tag: "secondary: attention", type: secondary, status: s.ATTENTION, colour: f.attention },
                { tag: "secondary: hazard", type: secondary, status: s.HAZARD, colour: f.hazard },
                { tag: "secondary: not important", type: secondary, status: s.NOT_IMPORTANT, colour: f.base },
                { tag: "secondary: info", type: secondary, status: s.INFO, colour: f.base },
                { tag: "button: secondary", type: withButton, status: s.SECONDARY, colour: f.base },
                { tag: "button: positive", type: withButton, status: s.POSITIVE, colour: f.base },
                { tag: "button: warning", type: withButton, status: s.WARNING, colour: f.warningContrast },
                { tag: "button: attention", type: withButton, status: s.ATTENTION, colour: f.attention },
                { tag: "button: hazard", type: withButton, status: s.HAZARD, colour: f.hazard },
                { tag: "button: not important", type: withButton, status: s.NOT_IMPORTANT, colour: f.nonessential },
                { tag: "button: undefined", type: withButton, status: undefined, colour: f.base }
            ]
        }

        function test_valueColourByStatus(data) {
            const item = make(data.type, { title: "Codec", subtitle: "H.265" })
            item.row.status = data.status
            verify(Qt.colorEqual(item.value.color, data.colour))
            verify(Qt.colorEqual(item.label.color, ui.ds4.figure.secondary))
        }

        function test_backgroundAndPointerChangeNothing_data() {
            return [{ tag: "secondary", type: secondary }, { tag: "with button", type: withButton },
                    { tag: "primary", type: primary }]
        }

        function test_backgroundAndPointerChangeNothing(data) {
            const item = make(data.type, { title: "Codec", subtitle: "H.265", isSelected: true, hasHover: true })
            item.row.backgroundColor = "red"
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest))
            mouseMove(item.row, 100, 30)
            mousePress(item.row, 100, 30)
            compare(item.row.opacity, 1)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest))
            mouseRelease(item.row, 100, 30)
            compare(item.host.leftPresses, 1, "a press outside the button is not taken")
        }

        function test_buttonReportsItsClicks() {
            const item = make(withButton, { title: "Device", subtitle: "Camera", buttonIconSource: ui.icons.Cross.M })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "buttonIconClicked" })
            mouseClick(item.button, 12, 12)
            compare(clicked.count, 1)
            item.row.buttonIconSource = ""
            compare(item.button.width, 24, "the button stays without an image")
            mouseClick(item.button, 12, 12)
            compare(clicked.count, 2)
            compare(item.host.leftPresses, 0)

            item.row.isEnabled = false
            mouseClick(item.button, 12, 12)
            compare(clicked.count, 2)
            compare(item.host.leftPresses, 0, "the disabled button still swallows the press")
        }

        function test_disabledRowDimsItsParts() {
            const item = make(withButton, { title: "Device", subtitle: "Camera", icon: ui.icons.Info.M,
                                            buttonIconSource: ui.icons.Cross.M, isEnabled: false })
            for (const part of [item.icon, item.label, item.value, item.button])
                compare(part.opacity, ui.disabledOpacity)
            compare(item.row.opacity, 1)
        }

        // 24 + 20 + 8 + 20 + 24 with everything; the hidden icon keeps its 24 px of height.
        function test_primaryHeights_data() {
            return [
                { tag: "title only", properties: { title: "Hub" }, height: 48 },
                { tag: "nothing", properties: {}, height: 48 },
                { tag: "title and subtitle", properties: { title: "Hub", subtitle: "Online" }, height: 68 },
                { tag: "subtitle and badge", properties: { title: "Hub", subtitle: "Online", badgeText: "PRO" }, height: 96 },
                { tag: "badge only", properties: { title: "Hub", badgeText: "PRO" }, height: 76 }
            ]
        }

        function test_primaryHeights(data) {
            const item = make(primary, data.properties)
            const content = Find.byName(item.row, "_info_title_text").parent.parent
            waitForItemPolished(content)
            compare(item.row.height, data.height)
        }

        function test_primaryLayoutAndColours() {
            const item = make(primary, { title: "Hub", subtitle: "Online", badgeText: "PRO", accessiblePrefix: "hub" })
            const title = Find.byName(item.row, "hub_info_title_text")
            const subtitle = Find.byName(item.row, "hub_info_subtitle_text")
            const badge = Find.byName(item.row, "hub_info_badge_area")
            waitForItemPolished(title.parent.parent)
            compare(inRow(title, item.row).x, 16)
            compare(title.width, 300 - 32)
            compare(inRow(badge, item.row).x, 16)
            compare(inRow(badge, item.row).y, 12 + 24 + 20 + 8)
            compare(badge.status, ui.ds4.status.SECONDARY)
            compare(title.font.pixelSize, 16)
            compare(subtitle.font.pixelSize, 14)

            item.row.icon = ui.icons.Info.M
            compare(inRow(title, item.row).x, 56)
            compare(inRow(Find.byName(item.row, "hub_info_title_icon"), item.row).x, 16)

            item.row.status = ui.ds4.status.ATTENTION
            verify(Qt.colorEqual(title.color, ui.ds4.figure.attention))
            verify(Qt.colorEqual(subtitle.color, ui.ds4.figure.secondary))
            item.row.status = ui.ds4.status.SECONDARY
            verify(Qt.colorEqual(title.color, ui.ds4.figure.base))
            compare(badge.status, ui.ds4.status.SECONDARY, "the badge keeps its own status")

            item.row.isEnabled = false
            for (const part of [title, subtitle, badge])
                compare(part.opacity, ui.disabledOpacity)
            compare(item.row.opacity, 1)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest))
        }

        function test_accessibleNamesWithoutPrefix() {
            const item = make(secondary, { title: "Codec", subtitle: "H.265" })
            compare(item.row.Accessible.name, "_area")
            compare(item.value.Accessible.name, "_subtitle_text")
            compare(item.label.Accessible.name, "_title_text")
        }
    }
}
