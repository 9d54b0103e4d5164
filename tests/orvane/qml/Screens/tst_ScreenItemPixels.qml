import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Orvane.Screens as OrvaneScreens

// A screen item's rounded corners and a popup's rounded panel as drawn: needs a real X server,
// since the masks are shader effects. White content over a red background: red shows where the
// mask cuts.
Item {
    id: testCase

    property real maxPopupHeight: 600

    width: 800
    height: 700

    Rectangle {
        anchors.fill: parent
        color: "#ff0000"
    }

    QtObject {
        id: window

        property int flags: Qt.Window

        function startSystemMove() {}
    }

    Component {
        id: screenItem

        OrvaneScreens.ScreenItem {
            width: 200
            height: 100

            Rectangle {
                color: "#ffffff"
                Layout.fillHeight: true
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: popup

        OrvaneScreens.ScreenItemPopupSmall {
            destructOnClose: false
            height: 200

            Rectangle {
                anchors.fill: parent
                color: "#ffffff"
            }
        }
    }

    TestCase {
        name: "ScreenItemPixels"
        when: windowShown

        function test_roundCutsTheChildrenAtTheCorners_data() {
            return [
                { tag: "round", round: true, corner: "#ff0000" },
                { tag: "square", round: false, corner: "#ffffff" }
            ]
        }

        function test_roundCutsTheChildrenAtTheCorners(data) {
            const item = createTemporaryObject(screenItem, testCase, { round: data.round })
            waitForRendering(item)
            const picture = grabImage(testCase)
            compare(picture.pixel(0, 0), Qt.color(data.corner))
            compare(picture.pixel(199, 99), Qt.color(data.corner))
            compare(picture.pixel(2, 2), Qt.color(data.corner), "inside the square, outside a 12-pixel curve")
            compare(picture.pixel(100, 0), Qt.color("#ffffff"))
            compare(picture.pixel(6, 6), Qt.color("#ffffff"), "inside the curve")
        }

        // Over the dimmed red window: the panel's corner shows the dimmed red, its edges white.
        function test_popupPanelIsRounded() {
            const item = createTemporaryObject(popup, testCase)
            item.open()
            tryCompare(item, "opened", true)
            const scene = item.Overlay.overlay.parent
            waitForRendering(scene)
            const picture = grabImage(scene)
            const corner = item.contentItem.mapToItem(scene, 0, 0)
            const dimmed = Qt.color("#4c0000")
            compare(picture.pixel(corner.x + 250, corner.y + 100), Qt.color("#ffffff"))
            compare(picture.pixel(corner.x + 250, corner.y), Qt.color("#ffffff"))
            compare(picture.pixel(corner.x + 1, corner.y + 1), dimmed)
            compare(picture.pixel(corner.x + 498, corner.y + 198), dimmed)
            compare(picture.pixel(corner.x - 5, corner.y + 100), dimmed)
        }
    }
}
