import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Containers as OrvaneContainers

// Containers: margins and spacing of their presets, heights, the header check, list mode with
// its inline header, footer and section headers, and the end-of-list signal.
Item {
    id: testCase

    width: 1000
    height: 600

    Component {
        id: container

        OrvaneContainers.Container {}
    }

    Component {
        id: contentWithChild

        OrvaneContainers.ContainerContent {
            property alias child: child

            width: 400

            Rectangle {
                id: child

                width: parent.width
                height: 100
            }
        }
    }

    Component {
        id: twoChildren

        OrvaneContainers.Container {
            property alias second: second

            Rectangle {
                width: 10
                height: 50
            }

            Rectangle {
                id: second

                width: 10
                height: 50
            }
        }
    }

    Component {
        id: block

        Rectangle {
            property real blockHeight: 100

            width: parent ? parent.width : 0
            height: blockHeight
        }
    }

    Component {
        id: plainItem

        Item {
            height: 30
        }
    }

    Component {
        id: navigationHeader

        OrvaneContainers.HeaderContainer {
            Rectangle {
                width: parent.width
                height: 56
            }
        }
    }

    Component {
        id: rowDelegate

        Rectangle {
            required property var model

            width: ListView.view.width
            height: 40
        }
    }

    Component {
        id: sectionCaption

        OrvaneContainers.HeaderSection {
            Rectangle {
                width: parent.width
                height: 20
            }
        }
    }

    Component {
        id: inline40

        Rectangle {
            height: 40
        }
    }

    Component {
        id: footer

        OrvaneContainers.FooterContainer {}
    }

    Component {
        id: footerWithRow

        OrvaneContainers.FooterContainer {
            property alias row: row

            Rectangle {
                id: row

                width: parent.width
                height: 56
            }
        }
    }

    ListModel {
        id: threeRows

        ListElement { group: "a" }
        ListElement { group: "a" }
        ListElement { group: "b" }
    }

    ListModel {
        id: manyRows
    }

    SignalSpy {
        id: layoutSpy

        target: threeRows
        signalName: "layoutChanged"
    }

    // A container whose list has its model from the start.
    Component {
        id: listFromTheStart

        OrvaneContainers.Container {
            width: 300
            height: 300
            list.model: threeRows
            list.delegate: rowDelegate
        }
    }

    SignalSpy {
        id: bottomSpy

        signalName: "bottomReached"
    }

    TestCase {
        name: "Container"
        when: windowShown

        function viewOf(item) {
            return item.children[1]
        }

        function columnOf(item) {
            // The view's stacked column holds the column mode's column, then the list.
            return item.list.parent.children[0]
        }

        function init() {
            consoleLog.clear()
        }

        function test_emptyContainerTakesNoHeight() {
            const item = createTemporaryObject(container, testCase)
            compare(columnOf(item).height, 0)
            compare(item.contentHeight, 0)
            compare(item.implicitHeight, 0)
            compare(item.Accessible.name, "_container")
        }

        function test_contentPresetPlacesAChild() {
            const item = createTemporaryObject(contentWithChild, testCase)
            const view = viewOf(item)
            const place = item.child.mapToItem(view, 0, 0)
            compare(item.child.width, 352)
            compare(place.x, 24)
            compare(place.y, 24)
            compare(columnOf(item).height, 148)
            compare(item.contentHeight, 148)
            compare(item.implicitHeight, 148)
            compare(item.height, 148, "unsized, the container is as tall as its content")
            compare(item.Accessible.name, "_content_container")
        }

        function test_maxWidth_data() {
            return [
                { tag: "wide view", width: 1000, content: 500, side: 250 },
                { tag: "narrow view", width: 400, content: 352, side: 24 }
            ]
        }

        function test_maxWidth(data) {
            const item = createTemporaryObject(container, testCase, { hasMaxWidth: true, containerType: ui.ds4.container.content })
            item.width = data.width
            const column = columnOf(item)
            compare(column.width, data.content)
            compare(column.x, data.side)
        }

        function test_autoTopMarginCentresTheContent_data() {
            return [
                { tag: "short content", contentHeight: 100, spacer: 200 },
                { tag: "content taller than the view", contentHeight: 600, spacer: -50 }
            ]
        }

        function test_autoTopMarginCentresTheContent(data) {
            const item = createTemporaryObject(container, testCase, {
                height: 500, containerType: ui.ds4.container.imagePreview })
            block.createObject(columnOf(item).children[1], { blockHeight: data.contentHeight })
            tryCompare(item, "topMargin", data.spacer)
            compare(columnOf(item).children[0].height, data.spacer)
        }

        function test_spacingBetweenChildren_data() {
            return [
                { tag: "content", preset: ui.ds4.container.content, gap: 24 },
                { tag: "rounded sections", preset: ui.ds4.container.contentWithRoundedSections, gap: 1 }
            ]
        }

        function test_spacingBetweenChildren(data) {
            const item = createTemporaryObject(twoChildren, testCase, { containerType: data.preset })
            compare(item.second.y, 50 + data.gap)
        }

        function test_headerContainerSetsTheHeaderHeight() {
            const item = createTemporaryObject(container, testCase, { header: navigationHeader, height: 300 })
            compare(item.children[0].height, 56)
            compare(viewOf(item).y, 56)
            compare(item.contentHeight, 56)
        }

        // A wrong header is reported and removed each time one is given, and a right one still loads.
        function test_headerOfAnotherTypeIsRemoved() {
            const item = createTemporaryObject(container, testCase, { header: plainItem, height: 300 })
            const error = "qrc :: ERROR :: Header of Container must be a HeaderContainer instance."
            compare(consoleLog.errorCount(error), 1)
            compare(item.children[0].item, null)
            compare(item.children[0].height, 0)
            compare(viewOf(item).y, 0)

            item.header = navigationHeader
            compare(item.children[0].height, 56)
            item.header = plainItem
            compare(consoleLog.errorCount(error), 2)
            compare(item.children[0].height, 0)
        }

        function test_footerOfAnyTypeIsKept() {
            const item = createTemporaryObject(container, testCase, { footer: plainItem, height: 300 })
            compare(item.contentHeight, 30)
            compare(viewOf(item).height, 270)
        }

        function test_invisibleContainerKeepsItsContentHeight() {
            const item = createTemporaryObject(contentWithChild, testCase)
            item.visible = false
            compare(item.implicitHeight, 0)
            compare(item.contentHeight, 148)
        }

        function test_listModeReplacesTheColumn() {
            const item = createTemporaryObject(contentWithChild, testCase, { height: 400, inlineListFooter: inline40 })
            item.list.delegate = rowDelegate
            item.list.model = threeRows
            verify(!columnOf(item).visible)
            verify(item.list.visible)
            compare(item.list.height, 400)
            compare(item.list.count, 3)
            const listFooter = item.list.footerItem
            compare(listFooter.height, 88)
            compare(listFooter.children[0].y, 24)
            // Rows 24 apart under a 24-pixel header, then the footer.
            compare(item.contentHeight, 24 + 3 * 40 + 2 * 24 + 88)

            item.list.model = null
            verify(columnOf(item).visible)
            compare(item.contentHeight, 148)
        }

        function test_listHeader_data() {
            return [
                { tag: "neither", section: false, inline: false, height: 24 },
                { tag: "inline header", section: false, inline: true, height: 88 },
                { tag: "section header", section: true, inline: false, height: 24 },
                { tag: "both", section: true, inline: true, height: 64 }
            ]
        }

        function test_listHeader(data) {
            const item = createTemporaryObject(container, testCase, {
                height: 400, containerType: ui.ds4.container.content,
                sectionHeader: data.section ? sectionCaption : null, inlineListHeader: data.inline ? inline40 : null })
            item.list.delegate = rowDelegate
            item.list.model = threeRows
            compare(item.list.headerItem.height, data.height)
            if (data.inline)
                compare(item.list.headerItem.children[0].y, 24)
        }

        function test_sectionHeadersTakeTheirSectionAndAGap() {
            const item = createTemporaryObject(container, testCase, {
                height: 400, containerType: ui.ds4.container.content, sectionHeader: sectionCaption })
            item.list.section.property = "group"
            item.list.delegate = rowDelegate
            item.list.model = threeRows
            waitForRendering(item)
            const delegates = Array.from(item.list.contentItem.children).filter(child => child.section !== undefined)
            compare(delegates.length, 2)
            for (const delegate of delegates) {
                compare(delegate.height, 20 + 24)
                compare(delegate.children[0].item.section, delegate.section)
            }
        }

        function test_modelGetsOneLayoutRefreshOnCompletion() {
            layoutSpy.clear()
            createTemporaryObject(listFromTheStart, testCase)
            compare(layoutSpy.count, 1)
        }

        function test_bottomReachedOnlyForAListTallerThanTheView() {
            manyRows.clear()
            for (let i = 0; i < 3; ++i)
                manyRows.append({ group: "x" })
            const item = createTemporaryObject(container, testCase, { height: 300 })
            bottomSpy.target = item
            bottomSpy.clear()
            item.list.delegate = rowDelegate
            item.list.model = manyRows
            item.list.positionViewAtEnd()
            compare(bottomSpy.count, 0, "a list that fits never reaches a bottom")

            for (let i = 0; i < 20; ++i)
                manyRows.append({ group: "x" })
            item.list.positionViewAtEnd()
            tryCompare(bottomSpy, "count", 1)
            item.list.positionViewAtEnd()
            compare(bottomSpy.count, 1, "not again until the list has left its end")
            item.list.positionViewAtBeginning()
            item.list.positionViewAtEnd()
            compare(bottomSpy.count, 2)
        }

        function test_hiddenScrollBarStaysTransparent() {
            manyRows.clear()
            for (let i = 0; i < 30; ++i)
                manyRows.append({ group: "x" })
            const item = createTemporaryObject(container, testCase, { height: 300, isVisibleScrollBar: false })
            item.list.delegate = rowDelegate
            item.list.model = manyRows
            const bar = item.list.ScrollBar.vertical
            verify(bar.visible)
            verify(bar.parent === viewOf(item))
            item.list.positionViewAtEnd()
            compare(bar.opacity, 0)
        }

        function test_positionViewAtBeginningScrollsTheColumnBack() {
            const item = createTemporaryObject(container, testCase, { height: 200 })
            block.createObject(columnOf(item).children[1], { blockHeight: 1000 })
            item.flickable.contentY = 500
            item.positionViewAtBeginning()
            compare(item.flickable.contentY, 0)
        }

        function test_footerContainer() {
            const empty = createTemporaryObject(footer, testCase)
            compare(empty.height, 0)
            const item = createTemporaryObject(footerWithRow, testCase)
            item.width = 400
            compare(item.height, 88)
            compare(item.row.mapToItem(item, 0, 0), Qt.point(24, 8))
            compare(item.row.width, 352)
            compare(item.color, Qt.color("#333333"))
            item.hasBackground = false
            compare(item.color.a, 0)
        }
    }
}
