import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows

// The icon-and-caption container, which drops its caption in holders lower than 86 px.
Item {
    id: testCase

    width: 400
    height: 300

    TestCase {
        name: "InfoContainerIcon"
        when: windowShown

        Component {
            id: holderType

            Item {
                width: 200
                height: 100
            }
        }

        Component {
            id: containerType

            OrvaneRows.InfoContainerIcon {
                accessiblePrefix: "empty"
                icon.source: ui.icons.Video.M
                textElement.text: "No recordings"
            }
        }

        function make(holderHeight, properties) {
            const holder = createTemporaryObject(holderType, testCase, { height: holderHeight })
            const container = createTemporaryObject(containerType, holder, properties)
            return { holder: holder, container: container, icon: container.icon, text: container.textElement }
        }

        function test_heightOfTheHolderDecides_data() {
            return [
                { tag: "86", holder: 86, textShown: true, height: 64 },
                { tag: "85.5", holder: 85.5, textShown: false, height: 24 },
                { tag: "no room", holder: 0, textShown: false, height: 24 }
            ]
        }

        function test_heightOfTheHolderDecides(data) {
            const item = make(data.holder)
            compare(item.container.showOnlyIcon, !data.textShown)
            compare(item.text.visible, data.textShown)
            compare(item.container.height, data.height)
            compare(item.text.Accessible.ignored, !data.textShown)
        }

        function test_followsTheHolder() {
            const item = make(80)
            compare(item.container.height, 24)
            item.holder.height = 100
            compare(item.text.visible, true)
            tryCompare(item.container, "height", 64)
            item.holder.height = 80
            compare(item.text.visible, false)
            tryCompare(item.container, "height", 24)
        }

        function test_userChoiceReplacesTheRule_data() {
            return [
                { tag: "text kept in a low holder", holder: 40, showOnlyIcon: false, textShown: true },
                { tag: "text dropped in a tall holder", holder: 200, showOnlyIcon: true, textShown: false }
            ]
        }

        function test_userChoiceReplacesTheRule(data) {
            const item = make(data.holder, { showOnlyIcon: data.showOnlyIcon })
            compare(item.text.visible, data.textShown)
            item.holder.height = 300 - data.holder
            compare(item.text.visible, data.textShown)
        }

        // Centred children: a 24 px icon whatever size is asked of it, and a one-line text 32 px
        // narrower than the column that ends in an ellipsis.
        function test_layout() {
            const item = make(100, { "icon.iconSize": ui.ds4.iconSize.L })
            compare(item.container.width, 200)
            compare(item.icon.width, 24)
            compare(item.icon.height, 24)
            compare(item.icon.x, 88)
            compare(item.text.x, 16)
            compare(item.text.y, 40)
            compare(item.text.width, 168)
            compare(item.text.horizontalAlignment, Text.AlignHCenter)
            verify(!item.text.truncated)

            item.text.text = "No recordings were found for the chosen day and camera"
            compare(item.text.lineCount, 1)
            verify(item.text.truncated)
            compare(item.container.height, 64)
        }

        function test_iconWithoutSourceKeepsItsPlace() {
            const item = make(100, { "icon.source": "" })
            compare(item.icon.width, 24)
            compare(item.icon.height, 24)
            compare(item.text.y, 40)
        }

        function test_accessibleNames_data() {
            return [
                { tag: "given prefix", prefix: "empty" },
                { tag: "default prefix", prefix: "" }
            ]
        }

        function test_accessibleNames(data) {
            const item = make(100, { accessiblePrefix: data.prefix })
            compare(item.container.Accessible.name, data.prefix)
            compare(item.container.Accessible.role, Accessible.Grouping)
            compare(item.icon.Accessible.name, data.prefix + "_icon")
            compare(item.text.Accessible.name, data.prefix + "_text")
        }
    }
}
