import QtQuick
import QtTest
import Orvane as Orvane

// The picture's rounded corners as drawn: needs a real X server, since the mask is a shader effect.
Item {
    id: testCase

    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    // The picture shown: a white square, grabbed into an in-memory image once the window shows.
    Rectangle {
        id: whiteSquare

        x: 200
        width: 160
        height: 160
        color: "#ffffff"
    }

    TestCase {
        name: "ImagePixels"
        when: windowShown

        property url pictureUrl

        Component {
            id: image

            Orvane.Image {
                imageSize: ui.ds4.imageSize.M
            }
        }

        function initTestCase() {
            waitForRendering(whiteSquare)
            verify(whiteSquare.grabToImage(result => pictureUrl = result.url))
            tryVerify(() => pictureUrl.toString() !== "")
        }

        function test_cornerRadius_data() {
            return [
                { tag: "square corners", radius: 0, corner: "#ffffff" },
                { tag: "rounded corners", radius: 12, corner: "#000000" },
                { tag: "circle", radius: 40, corner: "#000000" }
            ]
        }

        function test_cornerRadius(data) {
            ignoreWarning(/Ignoring sourceSize request/)
            const item = createTemporaryObject(image, testCase, { source: pictureUrl, radius: data.radius })
            tryCompare(item, "isReady", true)
            waitForRendering(item)
            const picture = grabImage(item)
            compare(picture.pixel(40, 40), Qt.color("#ffffff"))
            compare(picture.pixel(40, 1), Qt.color("#ffffff"), "the middle of an edge is inside every rounding")
            compare(picture.pixel(1, 1), Qt.color(data.corner))
            compare(picture.pixel(78, 78), Qt.color(data.corner))
            // A point on the diagonal 10 pixels in: outside the circle, inside the 12-pixel curve.
            compare(picture.pixel(10, 10), Qt.color(data.radius === 40 ? "#000000" : "#ffffff"))
        }
    }
}
