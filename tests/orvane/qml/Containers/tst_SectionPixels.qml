import QtQuick
import QtTest
import Orvane.Containers as OrvaneContainers

// Rounded sections and rounded list rows as drawn: needs a real X server, since the masks are
// shader effects. White rows over a red background: red shows where the mask cuts.
Item {
    id: testCase

    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "#ff0000"
    }

    Component {
        id: roundedSection

        OrvaneContainers.SectionRounded {
            width: 200

            Rectangle {
                width: parent.width
                height: 56
            }

            Rectangle {
                width: parent.width
                height: 56
            }
        }
    }

    Component {
        id: roundedRow

        OrvaneContainers.SectionRoundedDelegate {
            width: 200

            Rectangle {
                width: parent.width
                height: 56
            }
        }
    }

    TestCase {
        name: "SectionPixels"
        when: windowShown

        readonly property color red: "#ff0000"
        readonly property color white: "#ffffff"

        function test_roundedSectionCutsOnlyItsOuterCorners() {
            const section = createTemporaryObject(roundedSection, testCase)
            tryCompare(section, "height", 113)
            waitForRendering(section)
            const picture = grabImage(testCase)
            compare(picture.pixel(0, 0), red, "outer top corner")
            compare(picture.pixel(199, 112), red, "outer bottom corner")
            compare(picture.pixel(0, 55), white, "inner corners stay square")
            compare(picture.pixel(199, 57), white)
            compare(picture.pixel(100, 56), red, "the gap between the rows shows what lies behind")
            compare(picture.pixel(100, 1), white)
        }

        function test_roundedRow_data() {
            return [
                { tag: "first", isFirst: true, isLast: false, top: "#ff0000", bottom: "#ffffff" },
                { tag: "last", isFirst: false, isLast: true, top: "#ffffff", bottom: "#ff0000" },
                { tag: "only", isFirst: true, isLast: true, top: "#ff0000", bottom: "#ff0000" },
                { tag: "middle", isFirst: false, isLast: false, top: "#ffffff", bottom: "#ffffff" }
            ]
        }

        function test_roundedRow(data) {
            const row = createTemporaryObject(roundedRow, testCase, { isFirst: data.isFirst, isLast: data.isLast })
            waitForRendering(row)
            const picture = grabImage(testCase)
            compare(picture.pixel(0, 0), Qt.color(data.top))
            compare(picture.pixel(199, 55), Qt.color(data.bottom))
            compare(picture.pixel(100, 28), white)
        }
    }
}
