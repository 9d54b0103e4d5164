import QtQuick
import QtTest
import Orvane.Bars as OrvaneBars

// The navigation bar: its buttons and their signals, the title's margins, and the enabled
// state of its first right button.
Item {
    id: testCase

    width: 500
    height: 200

    Component {
        id: navBar

        OrvaneBars.NavBarDesktop {
            title: "Information"
        }
    }

    SignalSpy {
        id: leftSpy

        signalName: "leftIconClicked"
    }

    SignalSpy {
        id: firstSpy

        signalName: "rightFirstIconClicked"
    }

    SignalSpy {
        id: secondSpy

        signalName: "rightSecondIconClicked"
    }

    TestCase {
        name: "NavBarDesktop"
        when: windowShown

        function partsOf(bar) {
            const inner = bar.children[1]
            const rightGroup = inner.children[2]
            return {
                left: inner.children[0].children[0],
                title: inner.children[1],
                first: rightGroup.children[0],
                second: rightGroup.children[1]
            }
        }

        function makeBar(properties) {
            const bar = createTemporaryObject(navBar, testCase, properties)
            for (const spy of [leftSpy, firstSpy, secondSpy]) {
                spy.target = bar
                spy.clear()
            }
            return bar
        }

        function test_bar() {
            const bar = makeBar({ accessiblePrefix: "device_info_popup_header" })
            const parts = partsOf(bar)
            compare(bar.width, 500)
            compare(bar.height, 56)
            compare(bar.color, Qt.color("#333333"))
            compare(bar.Accessible.name, "device_info_popup_header_area")
            compare(parts.title.Accessible.name, "device_info_popup_header_navbar_text")
            compare(parts.title.font.pixelSize, 17)
            compare(parts.title.elide, Text.ElideRight)
            compare(parts.title.mapToItem(bar, 0, 0).y, 16)
            verify(!parts.left.visible && !parts.first.visible && !parts.second.visible)
            bar.hasColor = false
            compare(bar.color.a, 0)
        }

        function test_titleMargins_data() {
            return [
                { tag: "title only", properties: {}, margin: 16 },
                { tag: "one right button", properties: { rightFirstIcon: ui.icons.Cross.M }, margin: 56 },
                { tag: "left and two right buttons",
                  properties: { leftIcon: ui.icons.Back.M, rightFirstIcon: ui.icons.Cross.M, rightSecondIcon: ui.icons.Settings.M }, margin: 96 },
                { tag: "first right button hidden",
                  properties: { rightFirstIcon: ui.icons.Cross.M, rightSecondIcon: ui.icons.Settings.M, isRightFirstIconHidden: true }, margin: 56 }
            ]
        }

        function test_titleMargins(data) {
            const bar = makeBar(data.properties)
            const title = partsOf(bar).title
            compare(title.x, data.margin)
            compare(title.width, 500 - 2 * data.margin)
        }

        function test_hiddenFirstButtonLeavesTheRightmostPlaceToTheSecond() {
            const bar = makeBar({ rightFirstIcon: ui.icons.Cross.M, rightSecondIcon: ui.icons.Settings.M })
            const parts = partsOf(bar)
            compare(parts.first.mapToItem(bar, 0, 0).x, 500 - 16 - 24)
            compare(parts.second.mapToItem(bar, 0, 0).x, 500 - 16 - 24 - 16 - 24)
            bar.isRightFirstIconHidden = true
            tryVerify(() => parts.second.mapToItem(bar, 0, 0).x === 500 - 16 - 24)
        }

        function test_buttonsReportTheirClicks() {
            const bar = makeBar({ leftIcon: ui.icons.Back.M, rightFirstIcon: ui.icons.Cross.M, rightSecondIcon: ui.icons.Settings.M,
                                  accessiblePrefix: "help" })
            const parts = partsOf(bar)
            compare(parts.left.children[parts.left.children.length - 1].Accessible.name, "help_navbar_left_button_icon")
            mouseClick(parts.left)
            mouseClick(parts.first)
            mouseClick(parts.second)
            compare([leftSpy.count, firstSpy.count, secondSpy.count], [1, 1, 1])
            mouseClick(bar, 250, 5)
            compare([leftSpy.count, firstSpy.count, secondSpy.count], [1, 1, 1])
            compare(bar.opacity, 1)
        }

        function test_firstRightButtonsEnabledState_data() {
            const behavior = ui.ds4.stateBehavior
            return [
                { tag: "inherited from a disabled bar", behavior: behavior.INHERITED, clicks: 0 },
                { tag: "always enabled", behavior: behavior.ALWAYS_ENABLED, clicks: 1 },
                { tag: "always disabled", behavior: behavior.ALWAYS_DISABLED, clicks: 0 },
                { tag: "unknown value", behavior: 7, clicks: 1 }
            ]
        }

        function test_firstRightButtonsEnabledState(data) {
            const bar = makeBar({ leftIcon: ui.icons.Back.M, rightFirstIcon: ui.icons.Cross.M, rightSecondIcon: ui.icons.Settings.M,
                                  rightFirstIconStateBehavior: data.behavior })
            bar.isEnabled = false
            const parts = partsOf(bar)
            mouseClick(parts.first)
            compare(firstSpy.count, data.clicks)
            mouseClick(parts.left)
            mouseClick(parts.second)
            compare(leftSpy.count, 1, "the left button does not follow the bar")
            compare(secondSpy.count, 1, "the second right button does not follow the bar")
        }
    }
}
