import QtQuick
import QtTest
import Orvane as Orvane

// The library's mouse area: its enabling switch decides events and cursor together.
Item {
    id: testCase

    width: 200
    height: 200

    TestCase {
        name: "MouseArea"
        when: windowShown

        Component {
            id: host

            Rectangle {
                property alias area: area
                property int clicksBeneath: 0

                width: 100
                height: 60

                // Beneath the library's area: reached only by what the area lets through.
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.clicksBeneath += 1
                }

                Orvane.MouseArea {
                    id: area
                }
            }
        }

        function test_fillsItsParentAndTracksHoverWithoutAPress() {
            const item = createTemporaryObject(host, testCase)
            compare(item.area.width, 100)
            compare(item.area.height, 60)
            compare(item.area.cursorShape, Qt.PointingHandCursor)
            mouseMove(item, 50, 30)
            tryCompare(item.area, "containsMouse", true)
            compare(item.area.pressed, false)
        }

        function test_isEnabledSwitchesEventsAndCursor() {
            const item = createTemporaryObject(host, testCase)
            const clicked = createTemporaryObject(signalSpyComponent, testCase, { target: item.area, signalName: "clicked" })

            item.area.isEnabled = false
            compare(item.area.enabled, false)
            compare(item.area.cursorShape, Qt.ArrowCursor)
            mouseMove(item, 50, 30)
            mouseClick(item, 50, 30)
            compare(clicked.count, 0)
            compare(item.area.containsMouse, false)
            compare(item.clicksBeneath, 1)

            item.area.isEnabled = true
            compare(item.area.cursorShape, Qt.PointingHandCursor)
            mouseClick(item, 50, 30)
            compare(clicked.count, 1)
            compare(item.clicksBeneath, 1)
        }

        Component {
            id: signalSpyComponent

            SignalSpy {}
        }
    }
}
