import QtQuick
import QtTest
import OrvaneTests
import Orvane as Orvane

// The text cursor of the library's inputs: blink interval, solid after moves, hidden on selection.
Item {
    id: testCase

    width: 300
    height: 100

    TestCase {
        name: "Cursor"
        when: windowShown

        Component {
            id: input

            TextInput {
                width: 200
                height: 30
                text: "some text"
                cursorDelegate: Orvane.Cursor {}
            }
        }

        function cursorOf(textInput) {
            for (let i = 0; i < textInput.children.length; ++i)
                if (textInput.children[i].width === 1.5)
                    return textInput.children[i]
            return null
        }

        function timerOf(cursor) {
            for (let i = 0; i < cursor.data.length; ++i)
                if (cursor.data[i].interval !== undefined)
                    return cursor.data[i]
            return null
        }

        // The input creates its cursor when it first shows one, that is once it has the focus.
        function focusedInput() {
            const textInput = createTemporaryObject(input, testCase)
            textInput.forceActiveFocus()
            tryVerify(() => cursorOf(textInput) !== null)
            return textInput
        }

        function cleanup() {
            TestClock.release()
            platform.setCursorFlashTime(1000)
        }

        function test_shape() {
            const cursor = cursorOf(focusedInput())
            compare(cursor.width, 1.5)
            compare(cursor.color, Qt.color("#5ae4aa"))
        }

        function test_blinkIntervalIsHalfTheFlashTime_data() {
            return [
                { tag: "0", flashTime: 0, interval: 500 },
                { tag: "1", flashTime: 1, interval: 500 },
                { tag: "2", flashTime: 2, interval: 1 },
                { tag: "1000", flashTime: 1000, interval: 500 },
                { tag: "1061", flashTime: 1061, interval: 530 }
            ]
        }

        function test_blinkIntervalIsHalfTheFlashTime(data) {
            const textInput = focusedInput()
            platform.setCursorFlashTime(data.flashTime)
            compare(timerOf(cursorOf(textInput)).interval, data.interval)
        }

        function test_blinksWhileShownAndHidesWhileTextIsSelected() {
            platform.setCursorFlashTime(200)
            verify(TestClock.take())
            const textInput = focusedInput()
            const cursor = cursorOf(textInput)
            tryCompare(cursor, "visible", true)
            compare(cursor.opacity, 1)
            TestClock.advance(99)
            compare(cursor.opacity, 1)
            TestClock.advance(1)
            compare(cursor.opacity, 0, "off after one interval")
            TestClock.advance(100)
            compare(cursor.opacity, 1, "on after the next")

            TestClock.advance(100)
            compare(cursor.opacity, 0)
            textInput.select(0, 4)
            compare(cursor.visible, false)
            verify(!timerOf(cursor).running)

            textInput.deselect()
            compare(cursor.visible, true)
            compare(cursor.opacity, 1)
            verify(timerOf(cursor).running)
        }

        function test_staysSolidForOneIntervalAfterEveryMove() {
            platform.setCursorFlashTime(400)
            verify(TestClock.take())
            const textInput = focusedInput()
            const cursor = cursorOf(textInput)
            tryCompare(cursor, "visible", true)
            TestClock.advance(150)
            for (let i = 0; i < 4; ++i) {
                const position = textInput.cursorPosition
                keyClick(Qt.Key_Left)
                compare(textInput.cursorPosition, position - 1, "the cursor moved")
                compare(cursor.opacity, 1)
                TestClock.advance(199)
                compare(cursor.opacity, 1, "still solid 199 ms after a move, before the 200 ms interval")
            }
            TestClock.advance(1)
            compare(cursor.opacity, 0)
        }
    }
}
