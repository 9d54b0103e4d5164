import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms

// The plug image circle as drawn: the status corner in the status picture's own colours and
// the placeholder illustration tinted by its kind. Needs a real X server for the effects.
Item {
    id: testCase

    width: 300
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    Component {
        id: plug

        OrvaneAtoms.PlugImageCircle {
            width: 136
        }
    }

    TestCase {
        name: "PlugImageCirclePixels"
        when: windowShown

        function cornerDisc(item) {
            const corner = item.children[1]
            // The disc, clear of the mark in its middle.
            return corner.mapToItem(testCase, 20, 4)
        }

        function test_statusCornerKeepsItsColours_data() {
            return [
                { tag: "positive", status: 2, color: "#adf75e" },
                { tag: "warning", status: 3, color: "#f8df52" },
                { tag: "attention", status: 5, color: "#ff725c" }
            ]
        }

        function test_statusCornerKeepsItsColours(data) {
            const item = createTemporaryObject(plug, testCase, { status: data.status })
            tryVerify(() => item.children[1].children[0].isReady)
            waitForRendering(item)
            const point = cornerDisc(item)
            compare(grabImage(testCase).pixel(point.x, point.y), Qt.color(data.color))
        }

        function test_placeholderIllustrationIsTintedByItsKind_data() {
            return [
                { tag: "illustration", kind: 0, color: "#dbdbdb" },
                { tag: "attention", kind: 2, color: "#ff725c" }
            ]
        }

        function test_placeholderIllustrationIsTintedByItsKind(data) {
            const item = createTemporaryObject(plug, testCase, { icon: ui.illustrations.Error.XL, illustrationKind: data.kind })
            tryVerify(() => item.children[0].isReady)
            waitForRendering(item)
            const picture = grabImage(item)
            const tint = Qt.color(data.color)
            let found = false
            for (let y = 24; y < 112 && !found; ++y) {
                for (let x = 24; x < 112 && !found; ++x)
                    found = Qt.colorEqual(picture.pixel(x, y), tint)
            }
            verify(found, "the illustration shows in " + data.color)
            compare(picture.pixel(68, 6), Qt.color("#333333"), "on the disc")
            compare(picture.pixel(5, 5), Qt.color("#000000"), "outside the circle")
        }
    }
}
