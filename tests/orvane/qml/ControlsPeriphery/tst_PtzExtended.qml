import QtQuick
import QtTest
import OrvaneTests
import Orvane.Controls as OrvaneControls
import "../Controls/Find.js" as Find

// The pan-tilt-zoom pad against a recording store: the first speeds, the speed-up schedule,
// the stop that ends every hold however it ends, the capabilities, and the preset sheet.
Item {
    id: testCase

    width: 500
    height: 400

    TestCase {
        name: "PtzExtended"
        when: windowShown

        // A camera that records every call.
        Component {
            id: storeComponent

            QtObject {
                property bool canPantilt: true
                property bool canFocus: true
                property bool haveHomePosition: true
                // The largest speed the camera takes; none when undefined.
                property var maxSpeed
                property var calls: []

                function record(call) {
                    calls.push(call)
                }

                function pantilt(x, y) { record("pantilt(" + x + ", " + y + ")") }
                function zoom(speed) { record("zoom(" + speed + ")") }
                function focus(speed) { record("focus(" + speed + ")") }
                function stop() { record("stop()") }
                function goHome() { record("goHome()") }
                function saveHome() { record("saveHome()") }
            }
        }

        Component {
            id: zoomStoreComponent

            QtObject {
                property bool canPantilt: false
                property bool canFocus: false
                property bool canZoom: true
                property bool haveHomePosition: false
                property var calls: []

                function zoom(speed) { calls.push("zoom(" + speed + ")") }
                function stop() { calls.push("stop()") }
            }
        }

        Component {
            id: padComponent

            OrvaneControls.PtzExtended {
                width: 260
            }
        }

        // The pad in a list that takes the pointer for a vertical drag.
        Component {
            id: flickableHost

            Flickable {
                property alias pad: pad

                width: 300
                height: 200
                contentHeight: 600

                OrvaneControls.PtzExtended {
                    id: pad

                    width: 260
                }
            }
        }

        function init() {
            verify(TestClock.take())
        }

        function cleanup() {
            TestClock.release()
        }

        function makeStore(properties) {
            return createTemporaryObject(storeComponent, testCase, properties || {})
        }

        function makePad(store) {
            return createTemporaryObject(padComponent, testCase, { store: store })
        }

        function button(pad, icon) {
            const found = Find.findAll(pad, item => item.acceptedMouseButtons !== undefined && String(item.icon) === String(icon))
            verify(found.length === 1, icon)
            return found[0]
        }

        function calls(store) {
            return store.calls
        }

        function hold(pad, icon, milliseconds) {
            const b = button(pad, icon)
            mousePress(b, 24, 18)
            TestClock.advance(milliseconds)
            mouseRelease(b, 24, 18)
        }

        function test_geometry() {
            const pad = makePad(makeStore())
            const grid = pad.children[0]
            compare(pad.height, 116)
            compare([grid.width, grid.height], [152, 116])
            const zoomIn = button(pad, ui.icons.Zoom.M)
            const focusFilled = button(pad, ui.icons.FocusFilled.M)
            compare([zoomIn.width, zoomIn.height], [48, 36])
            compare(zoomIn.mapToItem(pad, 0, 0), Qt.point(260 - 48, 0))
            compare(focusFilled.mapToItem(pad, 0, 0), Qt.point(260 - 48, 116 - 36))
            compare(button(pad, ui.icons.Object.M).mapToItem(grid, 0, 0), Qt.point(52, 40))
        }

        function test_firstSpeedAndStop_data() {
            const icons = ui.icons
            return [
                { tag: "up-left", icon: icons.ChevronUpLeft.M, first: "pantilt(-1, 1)" },
                { tag: "up", icon: icons.ChevronUp.M, first: "pantilt(0, 1)" },
                { tag: "up-right", icon: icons.ChevronUpRight.M, first: "pantilt(1, 1)" },
                { tag: "left", icon: icons.ChevronLeft.M, first: "pantilt(-1, 0)" },
                { tag: "right", icon: icons.ChevronRight.M, first: "pantilt(1, 0)" },
                { tag: "down-left", icon: icons.ChevronDownLeft.M, first: "pantilt(-1, -1)" },
                { tag: "down", icon: icons.ChevronDown.M, first: "pantilt(0, -1)" },
                { tag: "down-right", icon: icons.ChevronDownRight.M, first: "pantilt(1, -1)" },
                { tag: "zoom out", icon: icons.ZoomOut.M, first: "zoom(-1)" },
                { tag: "zoom in", icon: icons.Zoom.M, first: "zoom(1)" },
                { tag: "focus near", icon: icons.Focus.M, first: "focus(-1)" },
                { tag: "focus far", icon: icons.FocusFilled.M, first: "focus(1)" }
            ]
        }

        function test_firstSpeedAndStop(data) {
            const store = makeStore()
            hold(makePad(store), data.icon, 10)
            compare(calls(store), [data.first, "stop()"])
        }

        // The first hold after creation speeds up after 1000 ms, every later one after 2000 ms;
        // then once a second. Every step sends all three speeds.
        function test_speedUpSchedule() {
            const store = makeStore()
            const pad = makePad(store)
            const first = button(pad, ui.icons.ChevronUpRight.M)
            mousePress(first, 24, 18)
            TestClock.advance(999)
            compare(calls(store), ["pantilt(1, 1)"])
            TestClock.advance(1)
            compare(calls(store), ["pantilt(1, 1)", "pantilt(2, 2)", "focus(0)", "zoom(0)"], "the first step at 1000 ms")
            TestClock.advance(999)
            compare(calls(store).length, 4)
            TestClock.advance(1)
            compare(calls(store).length, 7, "the next step 1000 ms later")
            TestClock.advance(500)
            mouseRelease(first, 24, 18)
            compare(calls(store), ["pantilt(1, 1)", "pantilt(2, 2)", "focus(0)", "zoom(0)",
                                   "pantilt(3, 3)", "focus(0)", "zoom(0)", "stop()"])

            store.calls = []
            const zoomIn = button(pad, ui.icons.Zoom.M)
            mousePress(zoomIn, 24, 18)
            TestClock.advance(1999)
            compare(calls(store), ["zoom(1)"])
            TestClock.advance(1)
            compare(calls(store), ["zoom(1)", "pantilt(0, 0)", "focus(0)", "zoom(2)"], "a later hold speeds up after 2000 ms")
            TestClock.advance(500)
            mouseRelease(zoomIn, 24, 18)
            compare(calls(store), ["zoom(1)", "pantilt(0, 0)", "focus(0)", "zoom(2)", "stop()"])
        }

        function test_speedIsCappedByTheStore() {
            const store = makeStore({ maxSpeed: 2 })
            const pad = makePad(store)
            hold(pad, ui.icons.ChevronDownLeft.M, 2300)
            compare(calls(store), ["pantilt(-1, -1)", "pantilt(-2, -2)", "focus(0)", "zoom(0)",
                                   "pantilt(-2, -2)", "focus(0)", "zoom(0)", "stop()"])
        }

        function test_holdEndsWithAStop_data() {
            return [
                { tag: "button disabled", end: (pad, store) => store.canPantilt = false },
                { tag: "pad hidden", end: (pad, store) => pad.visible = false },
                { tag: "store replaced", end: (pad, store) => pad.store = makeStore() },
                { tag: "pad destroyed", end: (pad, store) => pad.destroy() }
            ]
        }

        function test_holdEndsWithAStop(data) {
            const store = makeStore()
            const pad = makePad(store)
            const b = button(pad, ui.icons.ChevronLeft.M)
            mousePress(b, 24, 18)
            data.end(pad, store)
            TestClock.advance(3000)
            compare(calls(store), ["pantilt(-1, 0)", "stop()"], "no further speeds after the stop")
            if (data.tag !== "pad destroyed")
                mouseRelease(b, 24, 18)
            compare(calls(store), ["pantilt(-1, 0)", "stop()"])
        }

        function test_cancelledPressStops() {
            const store = makeStore()
            const host = createTemporaryObject(flickableHost, testCase)
            host.pad.store = store
            const b = button(host.pad, ui.icons.ChevronUp.M)
            mousePress(b, 24, 18)
            for (let dy = 4; dy <= 60; dy += 4)
                mouseMove(b, 24, 18 + dy, -1, Qt.LeftButton)
            verify(host.moving || host.contentY !== 0, "the list took the pointer")
            compare(calls(store), ["pantilt(0, 1)", "stop()"])
            mouseRelease(b, 24, 78)
            compare(calls(store), ["pantilt(0, 1)", "stop()"])
        }

        function test_capabilities_data() {
            return [
                { tag: "no store", store: null, pantilt: false, zoom: false, focus: false, home: false },
                { tag: "pan and tilt only", store: { canFocus: false }, pantilt: true, zoom: false, focus: false, home: true },
                { tag: "no home", store: { haveHomePosition: false }, pantilt: true, zoom: true, focus: true, home: false },
                { tag: "everything", store: {}, pantilt: true, zoom: true, focus: true, home: true }
            ]
        }

        function test_capabilities(data) {
            const store = data.store === null ? null : makeStore(data.store)
            const pad = makePad(store)
            compare(button(pad, ui.icons.ChevronUp.M).isEnabled, data.pantilt)
            compare(button(pad, ui.icons.ZoomOut.M).isEnabled, data.zoom)
            compare(button(pad, ui.icons.Focus.M).isEnabled, data.focus)
            compare(button(pad, ui.icons.Object.M).isEnabled, data.home)
            for (const icon of [ui.icons.ChevronUp.M, ui.icons.Zoom.M, ui.icons.FocusFilled.M, ui.icons.Object.M]) {
                mouseClick(button(pad, icon), 24, 18)
                mouseClick(button(pad, icon), 24, 18, Qt.RightButton)
            }
            verify(pad.children[0].sheetAction, "the sheet is there in any case")
            compare(pad.children[0].sheetAction.visible, data.home, "opened by the right press")
            if (store)
                compare(calls(store), [].concat(data.pantilt ? ["pantilt(0, 1)", "stop()"] : [],
                                                data.zoom ? ["zoom(1)", "stop()"] : [],
                                                data.focus ? ["focus(1)", "stop()"] : [],
                                                data.home ? ["goHome()"] : []))
        }

        // Zoom follows the store's own zoom flag where it has one.
        function test_zoomCapabilityOfItsOwn() {
            const store = createTemporaryObject(zoomStoreComponent, testCase)
            const pad = makePad(store)
            verify(pad.canZoom)
            compare(pad.canFocus, false)
            compare(button(pad, ui.icons.Focus.M).isEnabled, false)
            mouseClick(button(pad, ui.icons.Zoom.M), 24, 18)
            compare(store.calls, ["zoom(1)", "stop()"])
        }

        function test_homeButtonAndPresetSheet() {
            const store = makeStore()
            const pad = makePad(store)
            // Low enough in the window for the sheet's own margins to leave it where it is put.
            pad.y = 100
            const home = button(pad, ui.icons.Object.M)
            mouseClick(home, 24, 18)
            TestClock.advance(3000)
            compare(calls(store), ["goHome()"], "no timer runs")

            mouseClick(home, 24, 18, Qt.RightButton)
            const sheet = pad.children[0].sheetAction
            TestClock.advance(sheet.animationDuration)
            verify(sheet.opened)
            compare(sheet.title, "preset_management")
            compare(sheet.options[0].text, "save_preset_position")
            compare([sheet.x, sheet.y], [100, 4])
            compare(calls(store), ["goHome()"])

            mouseClick(Find.byName(sheet.contentItem, "_sheet_action_option_0_area"), 20, 10)
            TestClock.advance(sheet.animationDuration)
            verify(!sheet.visible)
            compare(calls(store), ["goHome()", "saveHome()"])
        }
    }
}
