import QtQuick
import QtTest
import Orvane as Orvane

// The tinted icon: its size settled at completion, its tint switch and its accessibility.
Item {
    id: testCase

    width: 200
    height: 200

    TestCase {
        name: "Icon"
        when: windowShown

        Component {
            id: icon

            Orvane.Icon {}
        }

        function imageOf(item) {
            return item.children[0]
        }

        function effectOf(item) {
            return item.children[1]
        }

        function test_size_data() {
            return [
                { tag: "M size for an S icon", properties: { source: ui.icons.Check.S, iconSize: ui.ds4.iconSize.M }, size: 24 },
                { tag: "S icon at its own size", properties: { source: ui.icons.Check.S }, size: 16 },
                { tag: "M icon at its own size", properties: { source: ui.icons.Check.M }, size: 24 },
                { tag: "multicolour L icon", properties: { source: ui.multicolorIcons.Ok.L }, size: 40 },
                { tag: "XL size for an illustration", properties: { source: ui.illustrations.Error.XL, iconSize: ui.ds4.iconSize.XL }, size: 88 },
                { tag: "size without a source", properties: { iconSize: ui.ds4.iconSize.L }, size: 40 },
                { tag: "nothing at all", properties: {}, size: 0 }
            ]
        }

        function test_size(data) {
            const item = createTemporaryObject(icon, testCase, data.properties)
            compare(item.width, data.size)
            compare(item.height, data.size)
            compare(imageOf(item).sourceSize, Qt.size(data.size, data.size), "the picture is requested at that size")
        }

        function test_sizeIsSettledAtCompletion() {
            const empty = createTemporaryObject(icon, testCase)
            empty.source = ui.icons.Check.M
            compare(empty.width, 0, "an icon completed without source or size stays 0 by 0")
            compare(empty.height, 0)

            const sized = createTemporaryObject(icon, testCase, { iconSize: ui.ds4.iconSize.M })
            compare(sized.isReady, false)
            sized.source = ui.icons.Check.S
            compare(sized.width, 24)
            compare(imageOf(sized).sourceSize, Qt.size(24, 24))
            verify(sized.isReady)

            sized.iconSize = ui.ds4.iconSize.L
            compare(sized.width, 24, "a later size changes nothing")
            compare(imageOf(sized).sourceSize, Qt.size(24, 24))
        }

        function test_tintSwitchesBetweenEffectAndPicture() {
            const item = createTemporaryObject(icon, testCase, { source: ui.icons.Check.M })
            compare(item.color, Qt.color("#f7f7f7"))
            verify(effectOf(item).visible)
            verify(!imageOf(item).visible)
            compare(effectOf(item).color, Qt.color("#f7f7f7"))

            item.color = ui.ds4.figure.transparent
            verify(!effectOf(item).visible)
            verify(imageOf(item).visible)

            item.color = "#80ff0000"
            verify(effectOf(item).visible)
            verify(!imageOf(item).visible)
        }

        function test_readiness() {
            compare(createTemporaryObject(icon, testCase).isReady, false)
            ignoreWarning(/Cannot open/)
            const failing = createTemporaryObject(icon, testCase, { source: "qrc:/qt/qml/Orvane/graphics/icons/Nothing-M.svg" })
            compare(failing.isReady, false)
            compare(failing.width, 0)
            verify(createTemporaryObject(icon, testCase, { source: ui.icons.Check.M }).isReady)
        }

        function test_disabledOpacity() {
            const item = createTemporaryObject(icon, testCase, { source: ui.icons.Check.M, isEnabled: false })
            compare(item.opacity, 0.3)
            compare(item.enabled, true)
        }

        function test_accessibility() {
            const item = createTemporaryObject(icon, testCase, { source: ui.icons.Info.M, accessiblePrefix: "help" })
            compare(item.Accessible.name, "help_icon")
            compare(item.Accessible.description, "qrc:/qt/qml/Orvane/graphics/icons/Info-M.svg")
            compare(item.Accessible.role, Accessible.Graphic)
            compare(item.Accessible.ignored, false)
            item.visible = false
            compare(item.Accessible.ignored, true)
            compare(createTemporaryObject(icon, testCase).Accessible.ignored, true)
        }
    }
}
