import QtQuick
import QtTest
import OrvaneTests
import Orvane.Controls as OrvaneControls
import "../Controls"
import "../Controls/Find.js" as Find

// The on/off toggle: clicks only ask (the owner sets `checked`), colours by state, the knob's
// slide, the busy and disabled states, and the assistive toggle.
Item {
    id: testCase

    width: 300
    height: 200

    TestCase {
        name: "Switch"
        when: windowShown

        Component {
            id: host

            Backdrop {
                property alias control: control

                OrvaneControls.Switch {
                    id: control

                    x: 50
                    y: 50
                    accessiblePrefix: "sound"
                }
            }
        }

        Component {
            id: checkedHost

            OrvaneControls.Switch {
                checked: true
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
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.control[name] = properties[name]
            return item
        }

        function parts(control) {
            const inner = Find.byName(control, control.accessiblePrefix + "_switch")
            return { inner: inner, track: inner.indicator, knob: inner.indicator.children[0] }
        }

        function toggledSpy(control) {
            return createTemporaryObject(spyOf, testCase, { target: control, signalName: "toggled" })
        }

        function test_clickAsksAndChangesNothing() {
            const item = make({})
            const toggled = toggledSpy(item.control)
            compare([item.control.width, item.control.height], [51, 30])
            mouseClick(item.control, 10, 10)
            compare(toggled.count, 1)
            compare(item.control.checked, false)
            compare(item.leftPresses, 0)
        }

        function test_doubleClickAsksOnce() {
            const item = make({})
            const toggled = toggledSpy(item.control)
            mouseDoubleClickSequence(item.control, 10, 10)
            compare(toggled.count, 1)
        }

        function test_colours_data() {
            const s = ui.ds4.status
            return [
                { tag: "off", checked: false, status: s.DEFAULT, track: "#7a7a7a", knob: "#333333" },
                { tag: "off, attention", checked: false, status: s.ATTENTION, track: "#7a7a7a", knob: "#333333" },
                { tag: "on", checked: true, status: s.DEFAULT, track: "#1c1c1c", knob: "#5ae4af" },
                { tag: "on, warning", checked: true, status: s.WARNING, track: "#1c1c1c", knob: "#5ae4af" },
                { tag: "on, attention", checked: true, status: s.ATTENTION, track: "#ff725c", knob: "#333333" }
            ]
        }

        function test_colours(data) {
            const item = make({ checked: data.checked, status: data.status })
            const p = parts(item.control)
            verify(Qt.colorEqual(item.control.backgroundColor, data.track))
            verify(Qt.colorEqual(p.track.color, data.track))
            tryVerify(() => Qt.colorEqual(p.knob.color, data.knob))
            tryCompare(p.knob, "x", data.checked ? 23 : 2)
            compare([p.knob.width, p.track.radius, p.knob.radius], [26, 15, 13])
        }

        function test_createdCheckedShowsTheKnobRightAtOnce() {
            const control = createTemporaryObject(checkedHost, testCase)
            const p = parts(control)
            compare(p.knob.x, 23)
            verify(Qt.colorEqual(p.knob.color, "#5ae4af"))
        }

        // The knob slides its 21 px evenly over 100 ms while its colour fades.
        function test_knobSlidesTrackSwitchesAtOnce() {
            const item = make({})
            const p = parts(item.control)
            verify(TestClock.take())
            item.control.checked = true
            verify(Qt.colorEqual(p.track.color, "#1c1c1c"), "the track changes at once")
            compare(p.knob.x, 2, "the knob starts from its place")
            TestClock.advance(50)
            compare(p.knob.x, 12.5, "the knob is half way")
            verify(!Qt.colorEqual(p.knob.color, "#333333") && !Qt.colorEqual(p.knob.color, "#5ae4af"), "its colour is on its way")
            TestClock.advance(50)
            compare(p.knob.x, 23)
            verify(Qt.colorEqual(p.knob.color, "#5ae4af"))
        }

        function test_loadingShowsOnlyTheSpinner() {
            const item = make({ checked: true, isLoading: true })
            const toggled = toggledSpy(item.control)
            const spinner = Find.byName(item.control, "sound_spinner")
            const p = parts(item.control)
            verify(spinner.visible)
            compare(spinner.width, 24)
            compare(p.inner.visible, false)
            compare(p.inner.Accessible.ignored, true)
            mouseClick(item.control, 10, 10)
            p.inner.Accessible.toggleAction()
            compare(toggled.count, 0)
            compare(item.leftPresses, 0)

            item.control.isLoading = false
            verify(p.inner.visible)
            compare(spinner.visible, false)
            tryCompare(p.knob, "x", 23)
        }

        function test_disabledDimsAndAsksNothing() {
            const item = make({ isEnabled: false })
            const toggled = toggledSpy(item.control)
            const p = parts(item.control)
            compare(p.inner.opacity, 0.3)
            compare(p.inner.Accessible.checkable, false)
            mouseClick(item.control, 10, 10)
            p.inner.Accessible.toggleAction()
            compare(toggled.count, 0)
            compare(item.leftPresses, 0)
        }

        function test_accessibleToggle() {
            const item = make({})
            const toggled = toggledSpy(item.control)
            const p = parts(item.control)
            compare(p.inner.Accessible.role, Accessible.CheckBox)
            verify(p.inner.Accessible.checkable)
            p.inner.Accessible.toggleAction()
            compare(toggled.count, 1)
            compare(item.control.checked, false)
        }
    }
}
