import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.Screens as OrvaneScreens

// Screens and screen items: their layout, the checked header and footer slots, the host's
// context object, and the header and footer types.
Item {
    id: testCase

    width: 1000
    height: 600

    Component {
        id: screenWithTwoItems

        Item {
            property alias sidebar: sidebar
            property alias responsive: responsive

            width: 1000
            height: 600

            OrvaneScreens.Screen {
                OrvaneScreens.ScreenItemSidebar {
                    id: sidebar
                }

                OrvaneScreens.ScreenItemResponsive {
                    id: responsive
                }
            }
        }
    }

    Component {
        id: screenItem

        OrvaneScreens.ScreenItem {
            width: 300
            height: 400

            Rectangle {
                Layout.fillHeight: true
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: plainItem

        Item {
            height: 30
        }
    }

    Component {
        id: header56

        OrvaneScreens.HeaderScreenItem {
            Rectangle {
                width: parent.width
                height: 56
            }
        }
    }

    Component {
        id: footer40

        OrvaneScreens.FooterScreenItem {
            Rectangle {
                width: parent.width
                height: 40
            }
        }
    }

    Component {
        id: emptyHeader

        OrvaneScreens.HeaderScreenItem {}
    }

    Component {
        id: emptyFooter

        OrvaneScreens.FooterScreenItem {}
    }

    // Records what a host's context object hears.
    Component {
        id: hostContext

        QtObject {
            property var completedWith: []
            property int destructions: 0

            function onCompleted(text) {
                completedWith.push(text)
            }

            function onDestruction() {
                destructions++
            }
        }
    }

    TestCase {
        name: "ScreenItem"
        when: windowShown

        function init() {
            consoleLog.clear()
        }

        // The slots are found by their rules: the layer's effect joins the item's children.
        function partsOf(item) {
            const children = Array.from(item.children)
            const slot = name => children.find(child => child.rule !== undefined && child.rule.startsWith(name))
            return {
                header: slot("Header"),
                content: children[1],
                row: children[1].children[1],
                footer: slot("Footer")
            }
        }

        function test_screenSharesItsWidthBetweenSidebarAndResponsiveItem() {
            const holder = createTemporaryObject(screenWithTwoItems, testCase)
            const screen = holder.children[0]
            tryCompare(holder.sidebar, "width", 320)
            compare(holder.responsive.width, 660)
            compare(holder.responsive.x - holder.sidebar.width, 4)
            compare(holder.sidebar.mapToItem(screen, 0, 0), Qt.point(8, 0))
            compare(holder.sidebar.height, 600 - 8)
            compare(screen.color, Qt.color("#000000"))
            compare(screen.Accessible.name, "_screen")
        }

        function test_withoutHeaderAndFooterTheContainersFillTheItem() {
            const item = createTemporaryObject(screenItem, testCase, { accessiblePrefix: "main" })
            const parts = partsOf(item)
            compare(parts.content.y, 0)
            compare(parts.content.height, 400)
            tryCompare(parts.row.children[0], "height", 400)
            compare(item.Accessible.name, "main")
            compare(item.blockingLoading.accessiblePrefix, "main")
            compare(item.layer.enabled, true)
            item.round = false
            compare(item.layer.enabled, false)
        }

        function test_headerAndFooterFrameTheContent() {
            const item = createTemporaryObject(screenItem, testCase, { header: header56, footer: footer40 })
            const parts = partsOf(item)
            tryCompare(parts.header, "height", 57)
            tryCompare(parts.footer, "height", 72)
            compare(parts.content.y, 57)
            compare(parts.content.height, 400 - 57 - 72)
        }

        // The slot is checked every time it is given a component, and a right one still loads
        // after a wrong one was refused.
        function test_wrongHeaderIsRefusedEachTimeAndARightOneStillLoads() {
            const error = "qrc :: ERROR :: Header of ScreenItem must be a HeaderScreenItem instance."
            const item = createTemporaryObject(screenItem, testCase, { header: plainItem })
            const parts = partsOf(item)
            compare(consoleLog.errorCount(error), 1)
            compare(parts.header.item, null)
            compare(parts.content.y, 0)

            item.header = header56
            tryCompare(parts.content, "y", 57)
            item.header = null
            item.header = plainItem
            compare(consoleLog.errorCount(error), 2)
            compare(parts.content.y, 0)
        }

        function test_wrongFooterIsRefused() {
            const item = createTemporaryObject(screenItem, testCase, { footer: plainItem })
            const parts = partsOf(item)
            compare(consoleLog.errorCount("qrc :: ERROR :: Footer of ScreenItem must be a FooterScreenItem instance."), 1)
            compare(parts.footer.item, null)
            compare(parts.content.height, 400)
            item.footer = footer40
            tryCompare(parts.content, "height", 400 - 72)
        }

        function test_contextHearsCompletionAndDestruction_data() {
            return [
                { tag: "default arguments", properties: {}, text: "{}" },
                { tag: "one numeric field", properties: { onCompletedArguments: { index: 3 } }, text: "{\"index\":3}" }
            ]
        }

        function test_contextHearsCompletionAndDestruction(data) {
            const context = createTemporaryObject(hostContext, testCase)
            data.properties.context = context
            const item = screenItem.createObject(testCase, data.properties)
            compare(context.completedWith, [data.text])
            compare(context.destructions, 0)
            item.destroy()
            tryCompare(context, "destructions", 1)
        }

        function test_headerAndFooterTypesTakeNoRoomWhenEmpty() {
            compare(createTemporaryObject(emptyHeader, testCase).height, 0)
            compare(createTemporaryObject(emptyFooter, testCase).height, 0)
        }

        function test_footerScreenItemBackground() {
            const footer = createTemporaryObject(footer40, testCase, { accessiblePrefix: "bar" })
            compare(footer.color, Qt.color("#333333"))
            compare(footer.Accessible.name, "bar_area")
            footer.hasBackground = false
            compare(footer.color.a, 0)
        }
    }
}
