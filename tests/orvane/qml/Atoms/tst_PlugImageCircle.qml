import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms

// The plug image circle: its layout, corner icon by status, spinner, placeholder tint and dimming.
Item {
    id: testCase

    width: 400
    height: 300

    Component {
        id: plug

        OrvaneAtoms.PlugImageCircle {}
    }

    TestCase {
        name: "PlugImageCircle"
        when: windowShown

        function partsOf(item) {
            const corner = item.children[1]
            return { image: item.children[0], corner: corner, statusIcon: corner.children[0], spinnerDisc: corner.children[1] }
        }

        function test_layout() {
            const item = createTemporaryObject(plug, testCase, { accessiblePrefix: "welcome" })
            const parts = partsOf(item)
            compare(item.height, 136)
            compare(item.width, 400)
            compare(parts.image.width, 128)
            compare(parts.image.y, 4)
            compare(parts.image.x, 136)
            compare(parts.image.radius, 64)
            compare(parts.corner.x, 136 + 128 + 4 - 40)
            compare(parts.corner.y + parts.corner.height, 136)
            compare(parts.statusIcon.source, "")
            verify(!parts.spinnerDisc.visible)
            verify(!parts.image.children[0].visible, "no placeholder without an icon")
            compare(item.Accessible.name, "welcome_plug_area")
            compare(parts.statusIcon.Accessible.name, "welcome_status_icon")
            compare(parts.spinnerDisc.children[0].Accessible.name, "welcome_spinner")
        }

        function test_cornerIcon_data() {
            return [
                { tag: "positive", status: 2, icon: ui.multicolorIcons.Ok.L },
                { tag: "warning", status: 3, icon: ui.multicolorIcons.Warning.L },
                { tag: "attention", status: 5, icon: ui.multicolorIcons.Error.L },
                { tag: "default", status: 0, icon: "" },
                { tag: "secondary", status: 1, icon: "" },
                { tag: "hazard", status: 6, icon: "" }
            ]
        }

        function test_cornerIcon(data) {
            const item = createTemporaryObject(plug, testCase, { status: data.status })
            compare(item.statusIcon, data.icon)
            compare(partsOf(item).statusIcon.width, 40)
        }

        function test_spinnerCoversTheCornerWhileLoading() {
            const item = createTemporaryObject(plug, testCase, { status: ui.ds4.status.POSITIVE, isLoading: true })
            const parts = partsOf(item)
            verify(parts.spinnerDisc.visible)
            compare(parts.spinnerDisc.radius, 20)
            compare(parts.spinnerDisc.children[0].width, 24)
            verify(parts.statusIcon.visible, "hidden under the disc, not removed")
            item.isLoading = false
            verify(!parts.spinnerDisc.visible)
        }

        function test_placeholderTint_data() {
            return [
                { tag: "illustration", kind: 0, color: "#dbdbdb" },
                { tag: "placeholder", kind: 1, color: "#787878" },
                { tag: "attention", kind: 2, color: "#ff725c" },
                { tag: "unknown kind", kind: 9, color: "#dbdbdb" }
            ]
        }

        function test_placeholderTint(data) {
            const item = createTemporaryObject(plug, testCase, { icon: ui.illustrations.Error.XL, illustrationKind: data.kind })
            const image = partsOf(item).image
            compare(image.placeholderColor, Qt.color(data.color))
            const placeholderIcon = image.children[0].children[0]
            tryVerify(() => image.children[0].visible)
            compare(placeholderIcon.width, 88)
        }

        function test_disabledDimsOnlyTheCircle() {
            const item = createTemporaryObject(plug, testCase, { status: ui.ds4.status.POSITIVE, isEnabled: false })
            const parts = partsOf(item)
            compare(parts.image.opacity, 0.3)
            compare(parts.statusIcon.opacity, 1)
        }
    }
}
