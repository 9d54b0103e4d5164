import QtQuick
import QtTest
import OrvaneTests
import Orvane.Controls as OrvaneControls
import "../Controls/Find.js" as Find

// The search bar: the pause before `inputFinished`, the clear button, giving up the focus on a
// press outside it (reported by a fake window), its geometry, colours and disabled state.
Item {
    id: testCase

    width: 400
    height: 200

    // Takes the focus when the bar gives it up.
    Item {
        id: elsewhere
    }

    TestCase {
        name: "InputSearch"
        when: windowShown

        Component {
            id: host

            Item {
                property alias search: search
                property alias listener: listener

                width: 400
                height: 120

                // Stands in for the application window.
                QtObject {
                    id: listener

                    property int restored: 0

                    signal mousePressed

                    function restoreFocusItem() {
                        restored += 1
                        elsewhere.forceActiveFocus()
                    }
                }

                OrvaneControls.InputSearch {
                    id: search

                    y: 20
                    accessiblePrefix: "find"
                    outsideClickListener: listener
                }
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function cleanup() {
            TestClock.release()
        }

        function make(properties) {
            mouseMove(testCase, 399, 199)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.search[name] = properties[name]
            return item
        }

        function finishedSpy(search) {
            return createTemporaryObject(spyOf, testCase, { target: search, signalName: "inputFinished" })
        }

        function parts(search) {
            const fieldBackground = search.children[2]
            return {
                strip: search.children[1],
                fieldBackground: fieldBackground,
                icon: Find.byName(search, "find_icon"),
                field: search.atomInput,
                cross: fieldBackground.children[2],
                area: search.children[3]
            }
        }

        // Moves the pointer as a hand does, through the bar to the point. (After a click into
        // the field, a pointer that jumps straight out of the bar is not seen leaving it.)
        function hover(item, x, y) {
            mouseMove(item, 200, 44)
            mouseMove(item, x, y)
        }

        function focusField(search) {
            mouseClick(search.atomInput, 5, search.atomInput.height / 2)
            verify(search.atomInput.activeFocus)
        }

        function test_geometry() {
            const item = make({})
            const p = parts(item.search)
            compare([item.search.width, item.search.height], [400, 48])
            compare([p.fieldBackground.x, p.fieldBackground.width, p.fieldBackground.height, p.fieldBackground.y], [16, 368, 40, 4])
            compare([p.icon.x, p.icon.width], [8, 24])
            compare(p.field.x, 40)
            compare(p.field.width, 368 - 40 - 8)
            compare(item.search.Accessible.name, "find_input_search_area")
            compare(p.field.Accessible.name, "find_input_search_field")
        }

        function test_oneCharacterWithoutPause() {
            const item = make({})
            const finished = finishedSpy(item.search)
            verify(TestClock.take())
            focusField(item.search)
            keyClick("a")
            TestClock.advance(0)
            compare(finished.count, 1, "at once")
            TestClock.advance(10000)
            compare(finished.count, 1, "once")
        }

        // Every edit starts the pause again: edits 400 ms apart make no signal until 500 ms
        // after the last one.
        function test_burstOfEditsGivesOneSignalAfterThePause() {
            const item = make({ delayInterval: 500 })
            const finished = finishedSpy(item.search)
            verify(TestClock.take())
            focusField(item.search)
            for (const character of "abc") {
                keyClick(character)
                TestClock.advance(400)
            }
            compare(item.search.atomInput.text, "abc")
            TestClock.advance(99)
            compare(finished.count, 0, "500 ms have not passed since the last edit")
            TestClock.advance(1)
            compare(finished.count, 1)
            TestClock.advance(10000)
            compare(finished.count, 1)
        }

        function test_textFromCodeStartsNothing() {
            const item = make({})
            const finished = finishedSpy(item.search)
            verify(TestClock.take())
            item.search.atomInput.text = "camera"
            compare(item.search.atomInput.text, "camera")
            TestClock.advance(10000)
            compare(finished.count, 0)
        }

        function test_clearButton() {
            const item = make({ delayInterval: 200 })
            const p = parts(item.search)
            const finished = finishedSpy(item.search)
            verify(TestClock.take())
            compare(p.cross.visible, false, "hidden without focus and text")
            focusField(item.search)
            compare(p.cross.visible, false, "hidden while the field is empty")
            keyClick("a")
            verify(p.cross.visible)
            compare(p.field.width, 368 - 40 - 40)
            TestClock.advance(200)
            compare(finished.count, 1)

            mouseClick(p.cross, 12, 12)
            compare(p.field.text, "")
            verify(p.field.activeFocus, "the field keeps the focus")
            TestClock.advance(199)
            compare(finished.count, 1, "clearing is an edit: the pause starts again")
            TestClock.advance(1)
            compare(finished.count, 2)

            keyClick("b")
            p.field.readOnly = true
            compare(p.cross.visible, false, "hidden on a read-only field")
            compare(p.field.width, 368 - 40 - 8)
            p.field.readOnly = false
            elsewhere.forceActiveFocus()
            compare(p.cross.visible, false, "hidden without focus")
        }

        function test_pressOutsideTakesTheFocus_data() {
            return [
                { tag: "beyond the bar", x: 390, y: 30, outside: true },
                { tag: "the bar's last 24 px", x: 380, y: 44, outside: true },
                { tag: "magnifier", x: 36, y: 44, outside: true },
                { tag: "field", x: 100, y: 44, outside: false },
                { tag: "clear button", x: 364, y: 44, outside: false },
                { tag: "strip above the field", x: 100, y: 21, outside: false }
            ]
        }

        function test_pressOutsideTakesTheFocus(data) {
            const item = make({})
            focusField(item.search)
            keyClick("a")
            hover(item, data.x, data.y)
            item.listener.mousePressed()
            compare(item.search.atomInput.activeFocus, !data.outside)
            compare(item.listener.restored, data.outside ? 1 : 0)
            item.listener.mousePressed()
            compare(item.listener.restored, data.outside ? 1 : 0, "a press reported twice restores once")
        }

        function test_pressWithoutFocusDoesNothing() {
            const item = make({})
            hover(item, 390, 30)
            item.listener.mousePressed()
            compare(item.listener.restored, 0)
        }

        function test_cursorShapes_data() {
            return [
                { tag: "field", x: 100, cursor: Qt.IBeamCursor },
                { tag: "between field and button", x: 348, cursor: Qt.ArrowCursor },
                { tag: "clear button", x: 364, cursor: Qt.PointingHandCursor }
            ]
        }

        function test_cursorShapes(data) {
            const item = make({ isEnabled: false })
            const area = parts(item.search).area
            // The clear button shows; the disabled field still shows its cursors.
            item.search.isEnabled = true
            focusField(item.search)
            keyClick("a")
            item.search.isEnabled = false
            hover(item, data.x, 44)
            compare(area.cursorShape, data.cursor)
        }

        function test_background_data() {
            return [
                { tag: "with", hasBackground: true, strip: ui.ds4.bg.high },
                { tag: "without", hasBackground: false, strip: ui.ds4.figure.transparent }
            ]
        }

        function test_background(data) {
            const item = make({ hasBackground: data.hasBackground })
            const p = parts(item.search)
            verify(Qt.colorEqual(p.strip.color, data.strip))
            verify(Qt.colorEqual(p.fieldBackground.color, ui.ds4.bg.base))
            focusField(item.search)
            verify(Qt.colorEqual(p.fieldBackground.color, ui.ds4.bg.low))
        }

        function test_disabled() {
            const item = make({})
            const p = parts(item.search)
            verify(TestClock.take())
            focusField(item.search)
            keyClick("a")
            // The pause of the edit above ends before the spy starts counting.
            TestClock.advance(0)
            const finished = finishedSpy(item.search)
            item.search.isEnabled = false
            compare(p.field.enabled, false)
            compare(p.icon.opacity, ui.disabledOpacity)
            compare(p.cross.children[1].opacity, ui.disabledOpacity)
            hover(item, 364, 44)
            verify(parts(item.search).area.containsMouse, "the pointer is over the clear button")
            mouseClick(p.cross, 12, 12)
            compare(p.field.text, "a", "the clear button ignores clicks")
            TestClock.advance(10000)
            compare(finished.count, 0)
        }
    }
}
