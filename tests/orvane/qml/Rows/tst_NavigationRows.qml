import QtQuick
import QtTest
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// Rows that lead somewhere: heights by content, layout, subtitle colours by each row's own
// table, background, and one click target over the whole row.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "NavigationRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: primary

            OrvaneRows.SettingsTitlePrimaryNavigation {}
        }

        Component {
            id: secondary

            OrvaneRows.SettingsTitleSecondaryNavigation {}
        }

        Component {
            id: info

            OrvaneRows.InfoTitleSecondaryNavigation {}
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        // Accessible prefixes of icon, title, subtitle and chevron in each row.
        readonly property var names: ({
            primary: ["_primary_navigation", "_primary_navigation_title", "_primary_navigation_subtitle", "_action_arrow"],
            secondary: ["_title_secondary_navigation", "_title_secondary_navigation_title",
                        "_title_secondary_navigation_subtitle", "_title_secondary_navigation_action_arrow"],
            info: ["", "_title", "_subtitle", "_action_arrow"]
        })

        function make(kind, properties) {
            mouseMove(testCase, 390, 290)
            const host = createTemporaryObject(backdrop, testCase)
            const type = kind === "primary" ? primary : kind === "secondary" ? secondary : info
            const row = createTemporaryObject(type, host, properties)
            const prefix = row.accessiblePrefix
            const n = names[kind]
            const item = {
                host: host,
                row: row,
                icon: Find.byName(row, prefix + n[0] + "_icon"),
                title: Find.byName(row, prefix + n[1] + "_text"),
                subtitle: Find.byName(row, prefix + n[2] + "_text"),
                chevron: Find.byName(row, prefix + n[3] + "_icon")
            }
            waitForItemPolished(item.title.parent)
            return item
        }

        function at(item, row) {
            return item.mapToItem(row, 0, 0)
        }

        // Heights with one line per text, from the rows' table.
        function test_heights_data() {
            const longTitle = "A title that wraps onto two lines here"
            const rows = [
                { what: "title only", title: "Guide", subtitle: "", icon: "", heights: [48, 44, 68] },
                { what: "title and icon", title: "Guide", subtitle: "", icon: ui.icons.Info.M, heights: [64, 44, 68] },
                { what: "subtitle only", title: "", subtitle: "Opens the guide", icon: "", heights: [44, 48, 68] },
                { what: "both texts", title: "Guide", subtitle: "Opens the guide", icon: ui.icons.Info.M, heights: [68, 68, 68] },
                { what: "nothing", title: "", subtitle: "", icon: "", heights: [24, 24, 68] },
                { what: "icon only", title: "", subtitle: "", icon: ui.icons.Info.M, heights: [64, 24, 68] },
                { what: "two-line title", title: longTitle, subtitle: "", icon: ui.icons.Info.M, heights: [72, 64, 68] }
            ]
            const data = []
            const kinds = ["primary", "secondary", "info"]
            for (const row of rows)
                kinds.forEach((kind, i) => data.push({ tag: kind + ": " + row.what, kind: kind, title: row.title,
                                                       subtitle: row.subtitle, icon: row.icon, height: row.heights[i] }))
            return data
        }

        function test_heights(data) {
            const item = make(data.kind, { title: data.title, subtitle: data.subtitle, icon: data.icon })
            if (data.title.length > 20 && data.kind !== "info")
                compare(item.title.lineCount, 2)
            compare(item.row.height, data.height)
            if (data.kind === "info") {
                compare(item.title.visible, true, "empty texts keep their lines")
                compare(item.title.lineCount, 1, "long texts are cut, not wrapped")
            }
        }

        function test_layout_data() {
            return [
                { tag: "primary", kind: "primary", iconSize: 40 },
                { tag: "secondary", kind: "secondary", iconSize: 24 },
                { tag: "info", kind: "info", iconSize: 24 }
            ]
        }

        function test_layout(data) {
            const item = make(data.kind, { title: "Guide" })
            compare(at(item.title, item.row).x, 16)
            compare(item.title.width, 300 - 64)
            compare(at(item.chevron, item.row).x, 300 - 16 - 16)
            compare(at(item.chevron, item.row).y, (item.row.height - 16) / 2)
            compare(at(item.title.parent, item.row).y, (item.row.height - item.title.parent.height) / 2)

            item.row.icon = ui.icons.Info.M
            waitForItemPolished(item.title.parent)
            compare(item.icon.width, data.iconSize)
            compare(at(item.icon, item.row).x, 16)
            compare(at(item.icon, item.row).y, data.kind === "primary" ? 12 : (item.row.height - 24) / 2)
            compare(at(item.title, item.row).x, 16 + data.iconSize + 16)
            compare(item.title.width, 300 - 64 - data.iconSize - 16)
            if (data.kind === "primary") {
                item.row.subtitle = "Opens the guide"
                waitForItemPolished(item.title.parent)
                compare(item.row.height, 68)
                compare(at(item.icon, item.row).y, 12, "the icon stays at the top")
            }
        }

        function test_subtitleColour_data() {
            const s = ui.ds4.status
            const f = ui.ds4.figure
            const table = [
                // status, primary, secondary, info
                ["default", s.DEFAULT, f.secondary, f.base, f.base],
                ["secondary", s.SECONDARY, f.secondary, f.nonessential, f.base],
                ["positive", s.POSITIVE, f.positiveContrast, f.positiveContrast, f.positiveContrast],
                ["warning", s.WARNING, f.warningContrast, f.warningContrast, f.warningContrast],
                ["attention", s.ATTENTION, f.attention, f.attention, f.attention],
                ["hazard", s.HAZARD, f.secondary, f.hazard, f.hazard],
                ["not important", s.NOT_IMPORTANT, f.secondary, f.base, f.nonessential],
                ["info", s.INFO, f.secondary, f.base, f.base],
                ["undefined", undefined, f.secondary, f.base, f.base]
            ]
            const data = []
            for (const row of table)
                ["primary", "secondary", "info"].forEach((kind, i) => data.push(
                    { tag: kind + ": " + row[0], kind: kind, status: row[1], colour: row[2 + i] }))
            return data
        }

        function test_subtitleColour(data) {
            const item = make(data.kind, { title: "Guide", subtitle: "Opens the guide" })
            item.row.status = data.status
            verify(Qt.colorEqual(item.subtitle.color, data.colour))
            const titleColour = data.kind === "primary" ? ui.ds4.figure.base : ui.ds4.figure.secondary
            verify(Qt.colorEqual(item.title.color, titleColour), "the title ignores the status")
        }

        function test_background_data() {
            return [
                { tag: "primary", kind: "primary", selected: ui.ds4.special.selection },
                { tag: "secondary", kind: "secondary", selected: ui.ds4.special.selection },
                { tag: "info", kind: "info", selected: ui.ds4.bg.highest }
            ]
        }

        function test_background(data) {
            const item = make(data.kind, { title: "Guide" })
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest))
            mouseMove(item.row, 100, 20)
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.highest), "no hover colour without hasHover")
            item.row.hasHover = true
            verify(Qt.colorEqual(item.row.color, ui.ds4.bg.high))
            mouseMove(testCase, 390, 290)
            item.row.isSelected = true
            verify(Qt.colorEqual(item.row.color, data.selected))
        }

        function test_oneClickTarget_data() {
            return [{ tag: "primary", kind: "primary" }, { tag: "secondary", kind: "secondary" }, { tag: "info", kind: "info" }]
        }

        function test_oneClickTarget(data) {
            const item = make(data.kind, { title: "Guide", icon: ui.icons.Info.M })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.row, signalName: "clicked" })
            mouseClick(item.chevron, 8, 8)
            mouseClick(item.icon, 5, 5)
            mouseClick(item.title, 5, 5)
            compare(clicked.count, 3)
            compare(item.host.leftPresses, 0)
            mousePress(item.row, 100, 20)
            compare(item.row.opacity, 0.6)
            mouseRelease(item.row, 100, 20)
            compare(item.row.opacity, 1)
            compare(clicked.count, 4)

            item.row.isEnabled = false
            mouseClick(item.row, 100, 20)
            compare(clicked.count, 4)
            compare(item.host.leftPresses, 1, "a disabled row lets the press through")
            for (const part of [item.icon, item.title, item.chevron])
                compare(part.opacity, ui.disabledOpacity)
            compare(item.row.opacity, 1)

            item.row.isEnabled = true
            item.row.interactive = false
            mouseClick(item.row, 100, 20)
            compare(clicked.count, 4)
            compare(item.host.leftPresses, 2, "a row that is not interactive takes no press")
        }

        function test_accessibleNames() {
            const item = make("primary", { title: "Guide" })
            compare(item.title.Accessible.name, "_primary_navigation_title_text")
            compare(item.chevron.Accessible.name, "_action_arrow_icon")
            compare(item.row.Accessible.name, "_area")
            compare(item.subtitle.Accessible.ignored, true)
        }
    }
}
