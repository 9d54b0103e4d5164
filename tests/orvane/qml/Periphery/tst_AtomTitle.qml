import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms
import "../Controls/Find.js" as Find

// The title block: two texts of at most two lines each, stacked without spacing.
TestCase {
    id: testCase

    name: "AtomTitle"
    when: windowShown
    width: 400
    height: 300

    readonly property string longText: "A title long enough to need three lines in a block this narrow, so cut"

    Component {
        id: block

        OrvaneAtoms.AtomTitle {
            width: 200
        }
    }

    function test_heights_data() {
        return [
            { tag: "one line each", title: "Title", subtitle: "Subtitle", titleHeight: 20, height: 40, cut: false },
            { tag: "three-line title shows two", title: longText, subtitle: "Subtitle", titleHeight: 40, height: 60, cut: true },
            { tag: "both long", title: longText, subtitle: longText, titleHeight: 40, height: 80, cut: true },
            { tag: "empty subtitle keeps a line", title: "Title", subtitle: "", titleHeight: 20, height: 40, cut: false }
        ]
    }

    function test_heights(data) {
        const item = createTemporaryObject(block, testCase, { title: data.title, subtitle: data.subtitle })
        const title = Find.byName(item, "_title_text")
        const subtitle = Find.byName(item, "_subtitle_text")
        compare(item.implicitHeight, data.height)
        compare(title.height, data.titleHeight)
        compare(subtitle.y, data.titleHeight)
        // Surplus lines are dropped without an ellipsis.
        compare(title.truncated, data.cut)
        compare(title.lineCount, data.titleHeight / 20)
        compare(title.elide, Text.ElideNone)
    }

    function test_subtitleColourLeavesTheTitle() {
        const item = createTemporaryObject(block, testCase, { title: "T", subtitle: "S", subtitleColor: "#ff725c" })
        compare(Find.byName(item, "_subtitle_text").color, Qt.color("#ff725c"))
        compare(Find.byName(item, "_title_text").color, Qt.color("#dbdbdb"))
    }

    function test_defaultSubtitleColourAndPrefix() {
        const item = createTemporaryObject(block, testCase, { accessiblePrefix: "row", title: "T", subtitle: "S" })
        compare(Find.byName(item, "row_subtitle_text").color, Qt.color("#adadad"))
        verify(Find.byName(item, "row_title_text"))
        item.title = "Other"
        compare(Find.byName(item, "row_title_text").text, "Other")
    }
}
