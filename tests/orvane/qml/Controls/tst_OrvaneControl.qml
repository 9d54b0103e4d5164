import QtQuick
import QtTest
import Orvane.Controls as OrvaneControls

// The base of the controls: imports of any 254 version, and the mouse area beneath a control
// that keeps its background's left presses from the items behind it.
Item {
    id: testCase

    width: 300
    height: 200

    TestCase {
        name: "OrvaneControl"
        when: windowShown

        Component {
            id: host

            Backdrop {
                property alias control: control

                width: 200
                height: 100

                OrvaneControls.OrvaneControl {
                    id: control

                    width: 100
                    height: 50
                }
            }
        }

        function test_importsOfAny254VersionResolve_data() {
            return [{ tag: "no version", version: "" }, { tag: "254.0", version: " 254.0" }, { tag: "254.3", version: " 254.3" }]
        }

        function test_importsOfAny254VersionResolve(data) {
            const control = Qt.createQmlObject("import Orvane.Controls" + data.version + "\nOrvaneControl {}", testCase)
            verify(control)
            control.destroy()
        }

        function test_defaults() {
            const item = createTemporaryObject(host, testCase)
            compare(item.control.accessiblePrefix, "")
            compare(item.control.status, ui.ds4.status.DEFAULT)
            compare(item.control.stateBehavior, ui.ds4.stateBehavior.INHERITED)
            compare(item.control.isEnabled, true)
            compare(item.control.isLoading, false)
            compare(item.control.hasEvents, false)
            compare(item.control.enabled, true)
        }

        function test_enabledCannotBeAssigned() {
            const item = createTemporaryObject(host, testCase)
            let refused = false
            try {
                item.control.enabled = false
            } catch (error) {
                refused = true
            }
            verify(refused)
            compare(item.control.enabled, true)
        }

        function test_backgroundKeepsLeftPressesFromTheItemsBehind_data() {
            return [
                { tag: "left, hasEvents false", hasEvents: false, button: Qt.LeftButton, left: 0, right: 0 },
                { tag: "left, hasEvents true", hasEvents: true, button: Qt.LeftButton, left: 1, right: 0 },
                { tag: "right, hasEvents false", hasEvents: false, button: Qt.RightButton, left: 0, right: 1 },
                { tag: "right, hasEvents true", hasEvents: true, button: Qt.RightButton, left: 0, right: 1 }
            ]
        }

        function test_backgroundKeepsLeftPressesFromTheItemsBehind(data) {
            const item = createTemporaryObject(host, testCase, {})
            item.control.hasEvents = data.hasEvents
            mouseClick(item.control, 50, 25, data.button)
            compare(item.leftPresses, data.left)
            compare(item.rightPresses, data.right)
            // Outside the control everything arrives.
            mouseClick(item, 150, 75, Qt.LeftButton)
            compare(item.leftPresses, data.left + 1)
        }

        function test_wheelAlwaysReachesTheItemsBehind() {
            const item = createTemporaryObject(host, testCase)
            mouseWheel(item.control, 50, 25, 0, 120)
            compare(item.wheels, 1)
        }

        function test_backgroundShowsTheArrowAndTracksNoHover() {
            const item = createTemporaryObject(host, testCase)
            const area = item.control.children[0]
            compare(area.cursorShape, Qt.ArrowCursor)
            compare(area.hoverEnabled, false)
            compare(area.acceptedButtons, Qt.LeftButton)
        }
    }
}
