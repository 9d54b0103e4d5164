import QtQuick
import QtTest
import Orvane.Components as OrvaneComponents
import Orvane.Containers as OrvaneContainers

// Sections: spacing by preset, heights with header and footer, where masks are switched on, and
// the enabled state their rows inherit.
Item {
    id: testCase

    width: 400
    height: 400

    Component {
        id: row

        Rectangle {
            width: parent ? parent.width : 0
            height: 56
        }
    }

    Component {
        id: caption

        Rectangle {
            height: 28
        }
    }

    Component {
        id: sectionType

        OrvaneContainers.Section {}
    }

    Component {
        id: sectionSpaceType

        OrvaneContainers.SectionSpace {}
    }

    Component {
        id: sectionRegularType

        OrvaneContainers.SectionRegular {}
    }

    Component {
        id: sectionRoundedType

        OrvaneContainers.SectionRounded {}
    }

    Component {
        id: headerSection

        OrvaneContainers.HeaderSection {}
    }

    Component {
        id: delegateWithRow

        OrvaneContainers.SectionRoundedDelegate {
            Rectangle {
                width: parent.width
                height: 56
            }
        }
    }

    Component {
        id: sectionWithComponentRow

        OrvaneContainers.Section {
            property alias row: componentRow

            OrvaneComponents.OrvaneComponent {
                id: componentRow

                width: parent.width
                height: 56
            }
        }
    }

    TestCase {
        name: "Section"
        when: windowShown

        function contentOf(section) {
            // Header loader, the box with the content column, footer loader.
            return section.children[1].children[0]
        }

        function makeSection(type, properties, rows) {
            const types = { Section: sectionType, SectionSpace: sectionSpaceType, SectionRegular: sectionRegularType,
                            SectionRounded: sectionRoundedType }
            const section = createTemporaryObject(types[type], testCase, properties)
            for (let i = 0; i < rows; ++i)
                row.createObject(contentOf(section))
            return section
        }

        function test_emptySectionHasNoHeight() {
            const section = makeSection("Section", {}, 0)
            compare(section.height, 0)
            compare(section.headerItem.height, 0)
            compare(section.footerItem.height, 0)
        }

        function test_presets_data() {
            return [
                { tag: "Section", gap: 8, masked: false },
                { tag: "SectionSpace", gap: 8, masked: false },
                { tag: "SectionRegular", gap: 1, masked: false },
                { tag: "SectionRounded", gap: 1, masked: true },
                { tag: "SectionRounded through delegates", type: "SectionRounded", properties: { isRoundedThroughDelegate: true },
                  gap: 1, masked: false }
            ]
        }

        function test_presets(data) {
            const section = makeSection(data.type || data.tag, data.properties || {}, 2)
            const content = contentOf(section)
            tryCompare(section, "height", 112 + data.gap)
            compare(content.children[content.children.length - 1].y, 56 + data.gap, "the second row")
            compare(content.layer.enabled, data.masked)
        }

        function test_headerAndFooterFrameTheRows() {
            const section = makeSection("SectionRounded", { header: caption, footer: caption }, 1)
            tryCompare(section, "height", 28 + 56 + 28)
            compare(section.children[1].y, 28)
            compare(section.headerItem.height, 28)
            compare(section.headerItem.z, 0)
            compare(section.children[0].z, 2, "the header lies above the rows")
        }

        function test_nullHeaderStartsTheRowsAtTheTop() {
            const section = makeSection("Section", { header: null }, 1)
            compare(section.headerItem, null)
            compare(section.children[1].y, 0)
        }

        function test_roundedDelegateMasks_data() {
            return [
                { tag: "middle row", isFirst: false, isLast: false, layer: false },
                { tag: "first row", isFirst: true, isLast: false, layer: true, maskTop: 0, maskHeight: 68 },
                { tag: "last row", isFirst: false, isLast: true, layer: true, maskTop: -12, maskHeight: 68 },
                { tag: "only row", isFirst: true, isLast: true, layer: true, maskTop: 0, maskHeight: 56 }
            ]
        }

        function test_roundedDelegateMasks(data) {
            const delegate = createTemporaryObject(delegateWithRow, testCase, { isFirst: data.isFirst, isLast: data.isLast })
            compare(delegate.height, 56)
            compare(delegate.layer.enabled, data.layer)
            if (!data.layer)
                return
            const maskRectangle = delegate.children[0].children[0]
            compare(maskRectangle.y, data.maskTop)
            compare(maskRectangle.height, data.maskHeight)
            compare(maskRectangle.radius, 12)
        }

        function test_headerSectionRoundsOnlyAsTheTopOfARoundedGroup() {
            const plain = createTemporaryObject(headerSection, testCase)
            compare(plain.children[0].layer.enabled, false)
            plain.useInContainerContentWithRoundedSections = true
            compare(plain.children[0].isFirst, true)
            compare(plain.children[0].isLast, false)
            compare(plain.children[0].layer.enabled, true)
        }

        function test_rowsFollowTheSectionsEnabledState() {
            const section = createTemporaryObject(sectionWithComponentRow, testCase)
            compare(section.row.isEnabled, true)
            section.isEnabled = false
            compare(section.row.isEnabled, false)
        }
    }
}
