import QtQuick
import QtTest
import Orvane.Objects as OrvaneObjects

// The select button, the medium spinner and the calendar's day cell.
Item {
    id: testCase

    width: 300
    height: 200

    Component {
        id: buttonSelect

        OrvaneObjects.ButtonSelect {
            text: "Select"
        }
    }

    Component {
        id: spinner

        OrvaneObjects.SpinnerMedium {}
    }

    Component {
        id: day

        OrvaneObjects.CalendarDay {
            day: "7"
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "Objects"
        when: windowShown

        function test_buttonSelectClicksWhileEnabled_data() {
            return [
                { tag: "enabled", isEnabled: true, opacity: 1, cursor: Qt.PointingHandCursor, clicks: 1 },
                { tag: "disabled", isEnabled: false, opacity: 0.3, cursor: Qt.ArrowCursor, clicks: 0 }
            ]
        }

        function test_buttonSelectClicksWhileEnabled(data) {
            const item = createTemporaryObject(buttonSelect, testCase, { isEnabled: data.isEnabled, accessiblePrefix: "pick" })
            clickedSpy.target = item
            clickedSpy.clear()
            compare(item.opacity, data.opacity)
            compare(item.children[item.children.length - 1].cursorShape, data.cursor)
            mouseClick(item)
            compare(clickedSpy.count, data.clicks)
            compare(item.color, Qt.color("#5ae4af"))
            compare(item.horizontalAlignment, Text.AlignRight)
            compare(item.Accessible.name, "pick_text")
        }

        function test_spinnerMediumIs24Pixels() {
            const item = createTemporaryObject(spinner, testCase)
            compare(item.width, 24)
            compare(item.height, 24)
            compare(item.borderWidth, 2)
        }

        function test_calendarDayStates_data() {
            return [
                { tag: "default", state: 0, circle: "#00000000", text: "#dbdbdb", dot: true },
                { tag: "selected", state: 1, circle: "#5ae4af", text: "#000000", dot: false },
                { tag: "inactive", state: 2, circle: "#00000000", text: "#5e5e5e", dot: true }
            ]
        }

        function test_calendarDayStates(data) {
            const item = createTemporaryObject(day, testCase, { calendarDayState: data.state, hasEvent: true })
            const circle = item.children[0]
            const dot = item.children[1]
            compare(item.width, 60)
            compare(item.height, 40)
            compare(Qt.color(circle.color), Qt.color(data.circle))
            compare(circle.children[0].color, Qt.color(data.text))
            compare(dot.visible, data.dot)
            compare(dot.y, 40 - 4 - 4)
        }
    }
}
