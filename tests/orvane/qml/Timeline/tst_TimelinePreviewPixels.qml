import QtQuick
import QtTest
import Orvane.Timeline as OrvaneTimeline

// The preview's kind icon as drawn: a black picture tinted in the contrast colour on the black
// bubble. Needs a real X server for the tint.
Item {
    id: testCase

    width: 300
    height: 200

    Component {
        id: preview

        OrvaneTimeline.TimelinePreview {
            imageSize: Qt.size(120, 80)
        }
    }

    TestCase {
        name: "TimelinePreviewPixels"
        when: windowShown

        function test_kindIconIsDrawnInTheContrastColour() {
            const item = createTemporaryObject(preview, testCase, { activityColor: "#03a9f4" })
            tryCompare(item.children[0], "status", Image.Ready)
            waitForRendering(item)
            const picture = grabImage(item)
            let brightest = 0
            for (let y = 4; y < 20; ++y) {
                for (let x = 4; x < 20; ++x) {
                    brightest = Math.max(brightest, picture.red(x, y))
                    compare(picture.red(x, y), picture.blue(x, y), "grey levels only")
                }
            }
            verify(brightest > 0xe0)
            compare(picture.pixel(60, 2), Qt.color("#000000"))
        }
    }
}
