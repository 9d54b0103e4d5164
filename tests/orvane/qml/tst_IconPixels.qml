import QtQuick
import QtTest
import Orvane as Orvane

// The icon's tint as drawn: needs a real X server, since the colourisation is a shader effect.
Item {
    id: testCase

    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    TestCase {
        name: "IconPixels"
        when: windowShown

        Component {
            id: icon

            Orvane.Icon {
                iconSize: ui.ds4.iconSize.L
            }
        }

        function colourAt(image, x, y) {
            const pixel = image.pixel(x, y)
            return [Math.round(pixel.r * 255), Math.round(pixel.g * 255), Math.round(pixel.b * 255)]
        }

        // The Stop glyph is a filled square in the middle of its canvas: its centre is pure ink.
        function test_tint_data() {
            return [
                { tag: "default tint", color: undefined, centre: [0xf7, 0xf7, 0xf7] },
                { tag: "red tint", color: "#ff0000", centre: [0xff, 0, 0] },
                { tag: "interactive tint", color: "#5ae4af", centre: [0x5a, 0xe4, 0xaf] },
                { tag: "transparent shows the picture", color: "#00000000", centre: [0xff, 0xff, 0xff] }
            ]
        }

        function test_tint(data) {
            const properties = { source: ui.icons.Stop.M }
            if (data.color !== undefined)
                properties.color = data.color
            const item = createTemporaryObject(icon, testCase, properties)
            waitForRendering(item)
            const image = grabImage(testCase)
            compare(colourAt(image, 20, 20), data.centre)
            compare(colourAt(image, 1, 1), [0, 0, 0], "outside the glyph the background shows")
        }

        function test_multicolourIconKeepsItsColours() {
            const item = createTemporaryObject(icon, testCase, {
                source: ui.multicolorIcons.Error.L, color: ui.ds4.figure.transparent })
            waitForRendering(item)
            const image = grabImage(testCase)
            compare(colourAt(image, 20, 4), [0xff, 0x72, 0x5c], "the red disc")
            compare(colourAt(image, 20, 20), [0, 0, 0], "the black cross")
        }
    }
}
